// Object: the base of scene objects and components. Every object has a
// generational id, so a Handle<T> held across frames can tell that the
// object it named is gone instead of dangling.
#pragma once

#include <cstdint>
#include <string>

namespace brindo {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    [[nodiscard]] std::uint32_t Slot() const { return _slot; }
    [[nodiscard]] std::uint32_t Generation() const { return _generation; }

    // Looks up a live object by its slot and generation; null once it was destroyed.
    static Object* Find(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t _slot;
    std::uint32_t _generation;
};

// A non-owning reference to an object that reads as null once the object is destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object)
    {
        if (object != nullptr) {
            _slot = object->Slot();
            _generation = object->Generation();
        }
    }
    Handle(T& object) : Handle(&object) {}

    [[nodiscard]] T* Get() const
    {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(Object::Find(_slot, _generation));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Handle& a, const Handle& b)
    {
        return a._slot == b._slot && a._generation == b._generation;
    }

private:
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

} // namespace brindo
