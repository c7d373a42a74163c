// CompletionSource<T>: a task completed by hand. Any number of tasks may
// await it; the first TrySet... wins. A source destroyed before it was set
// cancels its waiters, so nothing waits forever on an owner that is gone.
// A waiter whose ambient stop token fires leaves the wait as cancelled at
// the next update.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace brindo {

namespace detail {

template <typename T>
struct CompletionValue {
    std::optional<T> value;
};
template <>
struct CompletionValue<void> {};

template <typename T>
struct CompletionState : CompletionValue<T> {
    struct Waiter final : ScheduledWait {
        [[nodiscard]] bool IsReady() const override { return true; }
    };

    bool done = false;
    std::exception_ptr error;
    std::vector<Waiter*> waiters;

    void Complete()
    {
        done = true;
        auto pending = std::move(waiters);
        waiters.clear();
        for (Waiter* waiter : pending) waiter->continuation.resume();
    }
};

} // namespace detail

template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<detail::CompletionState<T>>()) {}
    CompletionSource(CompletionSource&&) noexcept = default;
    CompletionSource& operator=(CompletionSource&& other) noexcept
    {
        if (this != &other) {
            CancelIfPending();
            _state = std::move(other._state);
        }
        return *this;
    }
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;
    ~CompletionSource() { CancelIfPending(); }

    template <typename... Value>
    bool TrySetResult(Value&&... value)
    {
        if (!_state || _state->done) return false;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        Complete();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    bool TrySetException(std::exception_ptr error)
    {
        if (!_state || _state->done) return false;
        _state->error = std::move(error);
        Complete();
        return true;
    }
    [[nodiscard]] bool IsCompleted() const { return _state && _state->done; }

    // A task that completes with the source (already complete when it was set before).
    [[nodiscard]] Task<T> Wait() const { return WaitOn(_state); }

private:
    using State = detail::CompletionState<T>;

    void Complete()
    {
        // Waiters may drop this source while they run; keep the state alive.
        auto state = _state;
        state->Complete();
    }
    void CancelIfPending()
    {
        if (_state && !_state->done) TrySetCanceled();
    }

    struct Awaiter {
        explicit Awaiter(std::shared_ptr<State> awaited) : state(std::move(awaited)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;

        std::shared_ptr<State> state;
        typename State::Waiter waiter;
        CancellationRegistration stop;

        bool await_ready() const noexcept { return state->done; }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> handle)
        {
            waiter.continuation = handle;
            state->waiters.push_back(&waiter);
            stop = detail::AmbientTokenOf(handle).Register([this] {
                auto& waiters = state->waiters;
                auto found = std::find(waiters.begin(), waiters.end(), &waiter);
                if (found == waiters.end()) return;
                waiters.erase(found);
                waiter.cancelled = true;
                if (!Engine::Current().scheduler().Add(FramePhase::Update, waiter)) waiter.continuation.resume();
            });
        }
        void await_resume()
        {
            stop.Dispose();
            if (waiter.cancelled) throw OperationCanceledException();
            if (state->error) std::rethrow_exception(state->error);
        }
    };

    static Task<T> WaitOn(std::shared_ptr<State> state)
    {
        // NOTE: a named awaiter, not a braced temporary: GCC 12 destroys such temporaries twice.
        Awaiter awaiter(std::move(state));
        co_await awaiter;
        if constexpr (!std::is_void_v<T>) co_return *awaiter.state->value;
    }

    std::shared_ptr<State> _state;
};

} // namespace brindo
