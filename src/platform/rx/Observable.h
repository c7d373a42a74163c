// Observable<T>: a stream of values that observers subscribe to. It is a
// cheap, copyable handle on a shared source; subscribing returns the
// Subscription that ends the observer's membership. Operators build new
// streams over this one; nothing runs until somebody subscribes.
//
// Streams are synchronous: a value reaches every observer before the call
// that produced it returns, observers in the order they subscribed.
#pragma once

#include "platform/rx/Observer.h"
#include "platform/rx/Subscription.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace brindo {

template <typename T>
class ConnectableObservable;

template <typename T>
class Observable {
public:
    using ValueType = T;

    // What a stream does for each new observer.
    class Source {
    public:
        virtual ~Source() = default;
        virtual Subscription Subscribe(ObserverPtr<T> observer) const = 0;
    };

    // A stream that never emits.
    Observable() = default;
    explicit Observable(std::shared_ptr<const Source> source) : _source(std::move(source)) {}

    // A stream whose subscribing runs `subscribe(observer)`, which returns the
    // subscription that ends what it started.
    template <typename SubscribeFunction>
        requires std::is_invocable_r_v<Subscription, const SubscribeFunction&, ObserverPtr<T>>
    static Observable Create(SubscribeFunction subscribe);

    Subscription Subscribe(ObserverPtr<T> observer) const
    {
        if (!_source) return {};
        return _source->Subscribe(std::move(observer));
    }
    template <typename Next>
        requires(!std::convertible_to<Next, ObserverPtr<T>>)
    Subscription Subscribe(Next&& onNext) const
    {
        return Subscribe(detail::MakeObserver<T>(std::forward<Next>(onNext)));
    }
    template <typename Next>
    Subscription Subscribe(Next&& onNext, OnCompletedHandler onCompleted) const
    {
        return Subscribe(detail::MakeObserver<T>(std::forward<Next>(onNext), {}, std::move(onCompleted)));
    }
    template <typename Next>
    Subscription Subscribe(Next&& onNext, OnErrorHandler onError, OnCompletedHandler onCompleted = {}) const
    {
        return Subscribe(
            detail::MakeObserver<T>(std::forward<Next>(onNext), std::move(onError), std::move(onCompleted)));
    }

    // Passes the values for which the predicate holds.
    template <typename Predicate>
    Observable Where(Predicate predicate) const;
    // Maps every value.
    template <typename Selector>
    Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> Select(Selector selector) const;
    // Drops a value equal to the one passed before it.
    Observable DistinctUntilChanged() const;
    // Drops the first `count` values.
    Observable Skip(int count) const;
    // Passes the first `count` values, then completes and ends its subscription.
    Observable Take(int count) const;
    // Take(1): the first value, then completion.
    Observable First() const { return Take(1); }
    // Passes values until `other` emits or ends; then completes and ends both subscriptions.
    template <typename U>
    Observable TakeUntil(Observable<U> other) const;
    // A stream whose observers share one subscription to this one, made by Connect.
    ConnectableObservable<T> Publish() const;

private:
    template <typename SubscribeFunction>
    class FunctionSource final : public Source {
    public:
        explicit FunctionSource(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}
        Subscription Subscribe(ObserverPtr<T> observer) const override { return _subscribe(std::move(observer)); }

    private:
        SubscribeFunction _subscribe;
    };

    std::shared_ptr<const Source> _source;
};

template <typename T>
template <typename SubscribeFunction>
    requires std::is_invocable_r_v<Subscription, const SubscribeFunction&, ObserverPtr<T>>
Observable<T> Observable<T>::Create(SubscribeFunction subscribe)
{
    return Observable(std::make_shared<const FunctionSource<SubscribeFunction>>(std::move(subscribe)));
}

} // namespace brindo

#include "platform/rx/ConnectableObservable.h"
#include "platform/rx/ObservableOperators.h"
