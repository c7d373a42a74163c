/*
 * Runs each task in its own detached wrapper; the wrappers share a countdown, and the last to end
 * wakes the waiting caller.
 */
#include "platform/async/WhenAll.h"

namespace brindo {
namespace {

struct WhenAllState {
    std::size_t remaining = 0;
    std::vector<std::exception_ptr> errors;
    CompletionSource<> done;
};

Task<> RunOne(Task<> task, std::shared_ptr<WhenAllState> state, std::size_t index)
{
    try {
        co_await std::move(task);
    } catch (...) {
        // Kept by index, so the error reported depends on the order of the tasks, not on which
        // failed first.
        state->errors[index] = std::current_exception();
    }
    if (--state->remaining == 0) state->done.TrySetResult();
}

} // namespace

Task<> WhenAll(std::vector<Task<>> tasks)
{
    if (tasks.empty()) co_return;
    auto state = std::make_shared<WhenAllState>();
    state->remaining = tasks.size();
    state->errors.resize(tasks.size());
    // Detached wrappers do not inherit the caller's stop token, so it is handed to each one.
    const CancellationToken ambient = co_await CurrentAmbientToken();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        RunOne(std::move(tasks[i]), state, i).WithAmbientToken(ambient).Forget();
    }
    co_await state->done.Wait();
    for (const auto& error : state->errors) {
        if (error) std::rethrow_exception(error);
    }
}

} // namespace brindo
