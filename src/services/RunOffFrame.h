// RunOffFrameAsync: runs a pure piece of work (reading a large answer, for
// example) on a worker thread and resumes the awaiting task on the frame
// loop once it is done, so the frame never waits for it. The work must not
// touch anything shared with the frame loop. A task that is cancelled while
// the work runs leaves it to finish on its own; nothing waits for it.
#pragma once

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Task.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

namespace brindo {

template <typename Result>
Task<Result> RunOffFrameAsync(std::function<Result()> work)
{
    struct State {
        std::function<Result()> work;
        std::optional<Result> result;
        std::exception_ptr error;
        std::atomic<bool> done = false;

        void Run()
        {
            try {
                result.emplace(work());
            } catch (...) {
                error = std::current_exception();
            }
            // The work's captures (the answer text, say) are freed here, off the frame.
            work = nullptr;
            done.store(true, std::memory_order_release);
        }
    };
    auto state = std::make_shared<State>();
    state->work = std::move(work);
    try {
        std::thread([state] { state->Run(); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: do the work here rather than not at all.
        state->Run();
    }
    // NOTE: a named wait: GCC 12 may destroy temporaries of a co_await expression twice.
    ConditionWait finished = WaitUntil([state] { return state->done.load(std::memory_order_acquire); });
    co_await finished;
    if (state->error) std::rethrow_exception(state->error);
    co_return std::move(*state->result);
}

} // namespace brindo
