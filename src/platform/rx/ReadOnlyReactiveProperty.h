// ReadOnlyReactiveProperty<T>: the read-only view of a ReactiveProperty that
// its owner hands out. It reads the current value and subscribes to it: a
// new observer receives the current value first, then every change. The view
// stays valid after its property is gone; it then keeps the last value and
// notifies nothing more.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ObserverList.h"

#include <memory>
#include <utility>

namespace brindo {

template <typename T>
class ReactiveProperty;

namespace detail {

template <typename T>
struct PropertyState {
    explicit PropertyState(T initial) : value(std::move(initial)) {}
    T value;
    std::shared_ptr<ObserverList<T>> observers = std::make_shared<ObserverList<T>>();
};

// The stream of a property: the current value to each new observer, then the changes.
template <typename T>
Observable<T> PropertyObservable(const std::shared_ptr<PropertyState<T>>& state)
{
    return Observable<T>::Create([weak = std::weak_ptr(state)](ObserverPtr<T> observer) -> Subscription {
        auto alive = weak.lock();
        if (!alive) return {};
        if (alive->observers->IsStopped()) return alive->observers->Add(std::move(observer));
        // Added first, so a change made while it handles the current value reaches it too.
        Subscription subscription = alive->observers->Add(observer);
        const T current = alive->value;
        observer->OnNext(current);
        return subscription;
    });
}

} // namespace detail

template <typename T>
class ReadOnlyReactiveProperty {
public:
    [[nodiscard]] const T& Value() const { return _state->value; }
    [[nodiscard]] Observable<T> AsObservable() const { return detail::PropertyObservable(_state); }
    template <typename... Handlers>
    Subscription Subscribe(Handlers&&... handlers) const
    {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

private:
    friend class ReactiveProperty<T>;
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::PropertyState<T>> _state;
};

} // namespace brindo
