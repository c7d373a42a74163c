// BindingBuilder<T>: completes a binding made by DiContainer::Bind. Every
// binding gives one instance; these say where it comes from:
//   FromInstance(object)  an object owned elsewhere (a scene object is held
//                         by handle, so resolving it once it is gone throws);
//   FromValue(value)      a copy the container keeps;
//   FromMethod(make)      made by make(container) on first resolve;
//   FromNewComponentOnNewGameObject()
//                         a new component on a new scene object under the
//                         container's default parent, made on first resolve;
//   AsSingle()            one instance, made on first resolve by the method
//                         given, else by default construction.
// WithId puts the binding under an id; NonLazy makes it at Initialize.
#pragma once

#include "platform/di/DiContainer.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace brindo {

template <typename T>
class BindingBuilder {
public:
    explicit BindingBuilder(detail::Binding& binding) : _binding(binding) {}
    ~BindingBuilder()
    {
        assert(_binding.make && "a binding needs FromInstance, FromValue, FromMethod, "
                                "FromNewComponentOnNewGameObject or AsSingle");
    }

    BindingBuilder& WithId(std::string id)
    {
        _binding.id = std::move(id);
        return *this;
    }

    BindingBuilder& FromInstance(T& instance)
    {
        if constexpr (std::is_base_of_v<Object, T>) {
            _binding.make = [handle = Handle<Object>(&instance)](DiContainer&, detail::Binding& binding) {
                binding.object = handle;
                binding.fromObject = &detail::FromObject<T>;
            };
        } else {
            _binding.make = [pointer = &instance](DiContainer&, detail::Binding& binding) { binding.pointer = pointer; };
        }
        return *this;
    }

    BindingBuilder& FromValue(T value)
    {
        _binding.make = [value = std::make_shared<T>(std::move(value))](DiContainer&, detail::Binding& binding) {
            binding.owned = value;
        };
        return *this;
    }

    BindingBuilder& FromMethod(std::function<std::unique_ptr<T>(DiContainer&)> method)
    {
        _binding.make = [method = std::move(method)](DiContainer& container, detail::Binding& binding) {
            std::shared_ptr<T> made = method(container);
            assert(made && "a binding's method must make an instance");
            if constexpr (std::is_base_of_v<IInjectable, T>) container.Inject(static_cast<IInjectable&>(*made));
            binding.owned = std::move(made);
        };
        return *this;
    }

    BindingBuilder& FromNewComponentOnNewGameObject()
    {
        static_assert(std::is_base_of_v<Component, T>, "FromNewComponentOnNewGameObject binds a component type");
        _binding.make = [](DiContainer& container, detail::Binding& binding) {
            GameObject& object = GameObject::Create(detail::TypeName<T>(), container.DefaultParent());
            object.SetActive(false);
            T& component = object.AddComponent<T>();
            if constexpr (std::is_base_of_v<IInjectable, T>) container.Inject(static_cast<IInjectable&>(component));
            object.SetActive(true);
            binding.object = Handle<Object>(&component);
            binding.fromObject = &detail::FromObject<T>;
            binding.ownsObject = true;
        };
        return *this;
    }

    BindingBuilder& AsSingle()
    {
        if (_binding.make) return *this;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            FromMethod([](DiContainer&) { return std::make_unique<T>(); });
        } else {
            assert(false && "AsSingle of a type without a default constructor needs FromMethod");
        }
        return *this;
    }

    BindingBuilder& NonLazy()
    {
        _binding.nonLazy = true;
        return *this;
    }

private:
    detail::Binding& _binding;
};

} // namespace brindo
