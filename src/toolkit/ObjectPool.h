// ObjectPool<T>: reuses plain objects instead of allocating them again.
// The pool owns every object it made; Get lends one out until it is given
// back with Release. Objects lent out must not be used after the pool is gone.
#pragma once

#include "platform/core/Debug.h"

#include <functional>
#include <memory>
#include <vector>

namespace brindo {

template <typename T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : _onGet(std::move(actionOnGet)), _onRelease(std::move(actionOnRelease))
    {
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The most recently released object, or a new default-made one.
    T& Get()
    {
        T* element = nullptr;
        if (_stack.empty()) {
            _all.push_back(std::make_unique<T>());
            element = _all.back().get();
        } else {
            element = _stack.back();
            _stack.pop_back();
        }
        if (_onGet) _onGet(*element);
        return *element;
    }

    // Gives an object back. Releasing the object that was released last
    // once more is reported on the error log and ignored.
    void Release(T& element)
    {
        if (!_stack.empty() && _stack.back() == &element) {
            Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (_onRelease) _onRelease(element);
        _stack.push_back(&element);
    }

    // Objects ever made, idle ones, and ones lent out.
    [[nodiscard]] int CountAll() const { return static_cast<int>(_all.size()); }
    [[nodiscard]] int CountInactive() const { return static_cast<int>(_stack.size()); }
    [[nodiscard]] int CountActive() const { return CountAll() - CountInactive(); }

private:
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _stack;
    Action _onGet;
    Action _onRelease;
};

} // namespace brindo
