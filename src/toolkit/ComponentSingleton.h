// ComponentSingleton<T>: a scene component of which one instance is used.
// Instance finds it in the loaded scenes, or makes an object named after T
// with a T on it. A persistent singleton (the default) survives scene
// loads, and a second one destroys its own object when it wakes.
//
//   class Navigator : public ComponentSingleton<Navigator> { ... };
//
// Base, a component class, lets singletons share a component base of their own.
//
// A subclass that overrides Awake calls ComponentSingleton<T>::Awake() first.
#pragma once

#include "platform/engine/GameObject.h"
#include "toolkit/TypeName.h"

#include <type_traits>

namespace brindo {

template <typename T, typename Base = Component>
class ComponentSingleton : public Base {
    static_assert(std::is_base_of_v<Component, Base>);

public:
    [[nodiscard]] static T& Instance()
    {
        if (IsDestroyed()) {
            T* found = GameObject::FindObjectOfType<T>();
            if (found == nullptr) found = &GameObject::Create(TypeName<T>()).template AddComponent<T>();
            _instance = Handle<T>(found);
        }
        return *_instance.Get();
    }
    // Whether there is a live instance.
    [[nodiscard]] static bool HasInstance() { return !IsDestroyed(); }
    [[nodiscard]] static bool IsDestroyed() { return !_instance; }

    void Awake() override
    {
        T* self = static_cast<T*>(this);
        if (!_isPersistant) {
            _instance = Handle<T>(self);
            return;
        }
        if (HasInstance() && _instance.Get() != self) {
            GameObject::Destroy(this->gameObject());
            return;
        }
        _instance = Handle<T>(self);
        GameObject::DontDestroyOnLoad(this->gameObject());
    }

protected:
    ComponentSingleton() = default;

    // Whether the instance survives scene loads (set before it wakes).
    bool _isPersistant = true;

private:
    static inline Handle<T> _instance;
};

} // namespace brindo
