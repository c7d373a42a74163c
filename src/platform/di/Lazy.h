// Lazy<T>: resolves T from a container on first use, not before; for
// collaborators that are made later or are costly. It must not be used
// after its container has ended (asserted).
#pragma once

#include "platform/di/DiContainer.h"

#include <cassert>
#include <memory>
#include <string>

namespace brindo {

template <typename T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(DiContainer& container, std::string id = {})
        : _container(&container), _id(std::move(id)), _alive(container._alive)
    {
    }

    // Resolves on the first call (throwing as Resolve does) and keeps the instance.
    T& Value()
    {
        if (_value == nullptr) {
            assert(_container != nullptr && !_alive.expired() && "a Lazy was used without a live container");
            _value = &_container->Resolve<T>(_id);
        }
        return *_value;
    }

private:
    DiContainer* _container = nullptr;
    std::string _id;
    std::weak_ptr<const bool> _alive;
    T* _value = nullptr;
};

} // namespace brindo
