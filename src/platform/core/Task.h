// Task<T>: a lazy, move-only coroutine result. A task starts when it is
// awaited or handed to Forget(); its failure travels to whoever awaits it.
// Forget() starts a task without waiting; a failure nobody observes is
// written to the platform log (cancellation is not a failure there).
//
// A task may carry an ambient stop token (set for component routines);
// every task it awaits inherits it, and the frame-loop awaitables end as
// cancelled when it fires.
//
// NOTE: a coroutine lambda keeps its captures in the closure object, not in
// the coroutine frame: keep the closure alive while the task runs
// (`auto body = [&]() -> Task<> {...}; body().Forget();`), never
// `[&]() -> Task<> {...}().Forget()`.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Debug.h"

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace brindo {

template <typename T = void>
class Task;

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    CancellationToken ambient;
    bool detached = false;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
        {
            TaskPromiseBase& promise = handle.promise();
            if (promise.detached) {
                if (promise.error && !IsCancellation(promise.error)) Debug::LogException(promise.error);
                handle.destroy();
                return std::noop_coroutine();
            }
            return promise.continuation ? promise.continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// The ambient stop token of the coroutine behind a handle, when it is a task.
template <typename Promise>
CancellationToken AmbientTokenOf(std::coroutine_handle<Promise> handle)
{
    if constexpr (std::is_base_of_v<TaskPromiseBase, Promise>) {
        return handle.promise().ambient;
    } else {
        return {};
    }
}

template <typename T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
    T TakeResult()
    {
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult()
    {
        if (error) std::rethrow_exception(error);
    }
};

} // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(_handle); }
    [[nodiscard]] bool IsCompleted() const { return _handle && _handle.done(); }

    // Sets the stop token that this task and every task it awaits observe.
    Task&& WithAmbientToken(CancellationToken token) &&
    {
        assert(_handle && "WithAmbientToken on an empty task");
        _handle.promise().ambient = std::move(token);
        return std::move(*this);
    }

    // Starts the task and lets it run on its own; the task frees itself when it ends.
    void Forget() &&
    {
        if (!_handle) return;
        Handle handle = std::exchange(_handle, {});
        handle.promise().detached = true;
        handle.resume();
    }

    class Awaiter {
    public:
        explicit Awaiter(Handle handle) : _awaited(handle) {}
        bool await_ready() const noexcept { return !_awaited || _awaited.done(); }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiting) noexcept
        {
            auto& promise = _awaited.promise();
            promise.continuation = awaiting;
            if (!promise.ambient.CanBeCanceled()) promise.ambient = detail::AmbientTokenOf(awaiting);
            return _awaited;
        }
        T await_resume()
        {
            assert(_awaited && "awaited an empty task");
            return _awaited.promise().TakeResult();
        }

    private:
        Handle _awaited;
    };

    Awaiter operator co_await() && noexcept { return Awaiter{_handle}; }

private:
    void Reset()
    {
        if (_handle) {
            // A started task that has not finished is owned by the coroutine awaiting it,
            // which is suspended inside it; destroying it here would leave that one dangling.
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
} // namespace detail

// `co_await CurrentAmbientToken()` reads the ambient stop token of the running task.
struct CurrentAmbientToken {
    CancellationToken token;
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) noexcept
    {
        token = detail::AmbientTokenOf(handle);
        return false;
    }
    CancellationToken await_resume() noexcept { return std::move(token); }
};

// A task that has already finished.
inline Task<> CompletedTask() { co_return; }

template <typename T>
Task<T> FromResult(T value)
{
    co_return value;
}

} // namespace brindo
