// Observer: what a stream calls for each value, for a failure and when it
// completes. Streams hold their observers through shared pointers and call
// them synchronously on the frame-loop thread; after a failure or the
// completion a stream calls nothing more.
#pragma once

#include "platform/core/Debug.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brindo {

template <typename T>
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <typename T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

using OnErrorHandler = std::function<void(std::exception_ptr)>;
using OnCompletedHandler = std::function<void()>;

namespace detail {

// An observer made of callbacks. The value callback may take the value or
// nothing (for signal streams). A failure without an error callback is
// written to the platform log, so it is never lost silently.
template <typename T, typename Next>
class CallbackObserver final : public Observer<T> {
public:
    static_assert(std::is_invocable_v<Next&, const T&> || std::is_invocable_v<Next&>,
                  "a value callback takes the stream's value or nothing");

    CallbackObserver(Next onNext, OnErrorHandler onError, OnCompletedHandler onCompleted)
        : _onNext(std::move(onNext)), _onError(std::move(onError)), _onCompleted(std::move(onCompleted))
    {
    }

    void OnNext(const T& value) override
    {
        if constexpr (std::is_invocable_v<Next&, const T&>) {
            _onNext(value);
        } else {
            _onNext();
        }
    }
    void OnError(std::exception_ptr error) override
    {
        if (_onError) {
            _onError(error);
        } else {
            Debug::LogException(error);
        }
    }
    void OnCompleted() override
    {
        if (_onCompleted) _onCompleted();
    }

private:
    Next _onNext;
    OnErrorHandler _onError;
    OnCompletedHandler _onCompleted;
};

template <typename T, typename Next>
ObserverPtr<T> MakeObserver(Next&& onNext, OnErrorHandler onError = {}, OnCompletedHandler onCompleted = {})
{
    return std::make_shared<CallbackObserver<T, std::decay_t<Next>>>(std::forward<Next>(onNext), std::move(onError),
                                                                      std::move(onCompleted));
}

} // namespace detail
} // namespace brindo
