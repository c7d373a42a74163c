// ReactiveProperty<T>: an observable value. Setting a different value
// notifies the observers (an equal value notifies nobody); a new observer
// receives the current value first. The owner keeps the property and hands
// out AsReadOnly().
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

#include <cassert>
#include <memory>
#include <utility>

namespace brindo {

template <typename T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{})
        : _state(std::make_shared<detail::PropertyState<T>>(std::move(initial))) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const { return State()->value; }
    // Stores the value and, when it differs from the current one, notifies the observers.
    void SetValue(T value);

    [[nodiscard]] ReadOnlyReactiveProperty<T> AsReadOnly() const { return ReadOnlyReactiveProperty<T>(State()); }
    [[nodiscard]] Observable<T> AsObservable() const { return detail::PropertyObservable(State()); }
    template <typename... Handlers>
    Subscription Subscribe(Handlers&&... handlers) const
    {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

    // Completes every observer and lets them go; the value can still be read
    // and set, but nobody is notified any more.
    void Dispose() { State()->observers->OnCompleted(); }

private:
    [[nodiscard]] const std::shared_ptr<detail::PropertyState<T>>& State() const
    {
        assert(_state && "a moved-from ReactiveProperty was used");
        return _state;
    }

    std::shared_ptr<detail::PropertyState<T>> _state;
};

template <typename T>
void ReactiveProperty<T>::SetValue(T value)
{
    // Held while notifying: an observer may destroy this property.
    std::shared_ptr<detail::PropertyState<T>> state = State();
    if (state->value == value) return;
    state->value = std::move(value);
    // A copy: an observer may set the property again while later ones are still to be called.
    const T current = state->value;
    state->observers->OnNext(current);
}

} // namespace brindo
