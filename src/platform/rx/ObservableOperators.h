// The operators of Observable<T>. Each subscription to an operator's stream
// subscribes one operator observer to the stream below it; Take and
// TakeUntil also end the subscriptions below them when they complete.
#pragma once

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"

#include <optional>

namespace brindo {
namespace detail {

// Passes failures and completion on to the observer downstream.
template <typename In, typename Out>
class ForwardingObserver : public Observer<In> {
public:
    explicit ForwardingObserver(ObserverPtr<Out> downstream) : _downstream(std::move(downstream)) {}
    void OnError(std::exception_ptr error) override { _downstream->OnError(error); }
    void OnCompleted() override { _downstream->OnCompleted(); }

protected:
    ObserverPtr<Out> _downstream;
};

// Drops values without a trace: the stream below is not told, and completion still arrives when
// nothing has passed.
template <typename T, typename Predicate>
class WhereObserver final : public ForwardingObserver<T, T> {
public:
    WhereObserver(ObserverPtr<T> downstream, Predicate predicate)
        : ForwardingObserver<T, T>(std::move(downstream)), _predicate(std::move(predicate)) {}
    void OnNext(const T& value) override
    {
        // The base class depends on template parameters, so its member is found only through
        // this->.
        if (_predicate(value)) this->_downstream->OnNext(value);
    }

private:
    Predicate _predicate;
};

// Takes T from the stream below and hands U on; the selector runs once per value, inside the call
// that delivered it.
template <typename T, typename U, typename Selector>
class SelectObserver final : public ForwardingObserver<T, U> {
public:
    SelectObserver(ObserverPtr<U> downstream, Selector selector)
        : ForwardingObserver<T, U>(std::move(downstream)), _selector(std::move(selector)) {}
    void OnNext(const T& value) override { this->_downstream->OnNext(_selector(value)); }

private:
    Selector _selector;
};

// Compares only with the last value passed on, not with all earlier ones: 1, 1, 2, 1 comes out as
// 1, 2, 1.
template <typename T>
class DistinctObserver final : public ForwardingObserver<T, T> {
public:
    using ForwardingObserver<T, T>::ForwardingObserver;
    void OnNext(const T& value) override
    {
        if (_last && *_last == value) return;
        // Stored before it is passed on, so a value that arrives while downstream is still
        // handling this one is compared with it.
        _last = value;
        this->_downstream->OnNext(value);
    }

private:
    // Empty until the first value, which therefore passes whatever it is.
    std::optional<T> _last;
};

// With a count of 2, the values 5, 6, 7 come out as 7. A count of zero or less drops nothing, and
// a source that completes early still completes downstream.
template <typename T>
class SkipObserver final : public ForwardingObserver<T, T> {
public:
    SkipObserver(ObserverPtr<T> downstream, int count)
        : ForwardingObserver<T, T>(std::move(downstream)), _left(count) {}
    void OnNext(const T& value) override
    {
        if (_left > 0) {
            --_left;
            return;
        }
        this->_downstream->OnNext(value);
    }

private:
    int _left;
};

// An observer that may end before its source does. Ending disposes the
// subscriptions below it first, so nothing reaches downstream afterwards,
// also when the source is still in the middle of a publish.
template <typename T>
class EndingObserver : public Observer<T> {
public:
    EndingObserver(ObserverPtr<T> downstream, std::shared_ptr<CompositeDisposable> upstream)
        : _downstream(std::move(downstream)), _upstream(std::move(upstream)) {}

    void OnError(std::exception_ptr error) override
    {
        // The group's disposed flag doubles as the ended flag, so at most one ending gets through,
        // and none after the subscriber has disposed the group.
        if (_upstream->IsDisposed()) return;
        _upstream->Dispose();
        _downstream->OnError(error);
    }
    void OnCompleted() override
    {
        if (_upstream->IsDisposed()) return;
        _upstream->Dispose();
        _downstream->OnCompleted();
    }

protected:
    [[nodiscard]] bool IsEnded() const { return _upstream->IsDisposed(); }

    ObserverPtr<T> _downstream;
    // Shared with the subscription handed to the subscriber, so disposing from either side ends
    // the same group.
    std::shared_ptr<CompositeDisposable> _upstream;
};

template <typename T>
class TakeObserver final : public EndingObserver<T> {
public:
    // The count must be at least 1. Starting from 0, the first value would take it to -1 and the
    // test for zero would not end the stream; Take handles such counts before making this
    // observer.
    TakeObserver(ObserverPtr<T> downstream, std::shared_ptr<CompositeDisposable> upstream, int count)
        : EndingObserver<T>(std::move(downstream), std::move(upstream)), _left(count) {}
    void OnNext(const T& value) override
    {
        if (this->IsEnded()) return;
        --_left;
        this->_downstream->OnNext(value);
        // The last value goes out before completion. With a count of 2 and the values 5, 6, 7, the
        // 6 brings _left to 0 and is followed by completion, and a 7 from the same publish stops
        // at the check above.
        if (_left == 0) this->OnCompleted();
    }

private:
    int _left;
};

template <typename T>
class TakeUntilObserver final : public EndingObserver<T> {
public:
    using EndingObserver<T>::EndingObserver;
    void OnNext(const T& value) override
    {
        if (!this->IsEnded()) this->_downstream->OnNext(value);
    }
};

// Subscribes an operator observer made by `make(downstream)` to the source.
template <typename Out, typename In, typename MakeObserverFunction>
Observable<Out> Lift(Observable<In> source, MakeObserverFunction make)
{
    // Runs once per subscription and calls make each time, so operator state such as a skip count
    // or last value is never shared between subscribers. The source is held by value and lives as
    // long as the new stream.
    return Observable<Out>::Create([source = std::move(source), make = std::move(make)](ObserverPtr<Out> downstream) {
        return source.Subscribe(make(std::move(downstream)));
    });
}

// The subscription handed out for a group that an ending observer may dispose itself.
inline Subscription GroupSubscription(std::shared_ptr<CompositeDisposable> group)
{
    // The group may have been disposed already when this runs; a second Dispose then finds no
    // subscriptions left to end.
    return Subscription::FromAction([group = std::move(group)] { group->Dispose(); });
}

} // namespace detail

template <typename T>
template <typename Predicate>
Observable<T> Observable<T>::Where(Predicate predicate) const
{
    return detail::Lift<T>(*this, [predicate = std::move(predicate)](ObserverPtr<T> downstream) -> ObserverPtr<T> {
        // The predicate is copied, not moved, because the stream may be subscribed to again; state
        // held by value inside it starts afresh for each subscriber.
        return std::make_shared<detail::WhereObserver<T, Predicate>>(std::move(downstream), predicate);
    });
}

template <typename T>
template <typename Selector>
Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> Observable<T>::Select(Selector selector) const
{
    using U = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    return detail::Lift<U>(*this, [selector = std::move(selector)](ObserverPtr<U> downstream) -> ObserverPtr<T> {
        return std::make_shared<detail::SelectObserver<T, U, Selector>>(std::move(downstream), selector);
    });
}

template <typename T>
Observable<T> Observable<T>::DistinctUntilChanged() const
{
    return detail::Lift<T>(*this, [](ObserverPtr<T> downstream) -> ObserverPtr<T> {
        return std::make_shared<detail::DistinctObserver<T>>(std::move(downstream));
    });
}

template <typename T>
Observable<T> Observable<T>::Skip(int count) const
{
    return detail::Lift<T>(*this, [count](ObserverPtr<T> downstream) -> ObserverPtr<T> {
        return std::make_shared<detail::SkipObserver<T>>(std::move(downstream), count);
    });
}

template <typename T>
Observable<T> Observable<T>::Take(int count) const
{
    return Create([source = *this, count](ObserverPtr<T> downstream) -> Subscription {
        // Nothing is to be taken, so the source is never subscribed to and completion comes inside
        // Subscribe.
        if (count <= 0) {
            downstream->OnCompleted();
            return {};
        }
        // The group exists before the source is subscribed to, because the source may emit at
        // once. If that already supplies all the values, the observer disposes the still empty
        // group, and Add then ends the late subscription immediately.
        auto upstream = std::make_shared<CompositeDisposable>();
        upstream->Add(
            source.Subscribe(std::make_shared<detail::TakeObserver<T>>(std::move(downstream), upstream, count)));
        return detail::GroupSubscription(std::move(upstream));
    });
}

template <typename T>
template <typename U>
Observable<T> Observable<T>::TakeUntil(Observable<U> other) const
{
    return Create([source = *this, other = std::move(other)](ObserverPtr<T> downstream) -> Subscription {
        auto upstream = std::make_shared<CompositeDisposable>();
        auto taker = std::make_shared<detail::TakeUntilObserver<T>>(std::move(downstream), upstream);
        // The other stream ends the take on its first value, its completion or its failure.
        auto end = [taker] { taker->OnCompleted(); };
        // Subscribed before the source, so if the other stream emits at once, the result completes
        // without any value. The source is still subscribed to below, but the taker drops what it
        // sends and Add ends it on arrival. A value followed by completion calls end twice; the
        // second call finds the group disposed and does nothing.
        upstream->Add(other.Subscribe(end, [taker](std::exception_ptr error) { taker->OnError(error); }, end));
        upstream->Add(source.Subscribe(taker));
        return detail::GroupSubscription(std::move(upstream));
    });
}

} // namespace brindo
