// FrameScheduler: the coroutine waits of the frame loop. A suspended
// awaitable registers a ScheduledWait for one phase; each time the engine
// runs that phase, waits that were registered before it started are
// resumed when ready, or resumed as cancelled when their token (or the
// ambient stop token of their task) was cancelled. Waits registered while
// a phase runs are first looked at the next time it runs.
#pragma once

#include "platform/core/Cancellation.h"

#include <coroutine>
#include <cstddef>
#include <vector>

namespace brindo {

// FrameStart runs first in a frame, before its fixed steps and updates:
// input given there is seen by the whole frame, as the event pump's is.
enum class FramePhase { FrameStart, FixedUpdate, Update, LateUpdate, EndOfFrame };
inline constexpr int FramePhaseCount = 5;

// One suspended awaitable; it lives in the awaiting coroutine's frame.
class ScheduledWait {
public:
    virtual ~ScheduledWait() = default;
    // Whether the wait is over; asked once each time its phase runs.
    [[nodiscard]] virtual bool IsReady() const = 0;

    std::coroutine_handle<> continuation;
    CancellationToken token;
    CancellationToken ambient;
    bool cancelled = false;

    [[nodiscard]] bool IsCancelled() const
    {
        return token.IsCancellationRequested() || ambient.IsCancellationRequested();
    }
};

class FrameScheduler {
public:
    FrameScheduler() = default;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // Registers a suspended wait. Returns false while shutting down: the
    // awaitable must then not suspend and ends as cancelled.
    bool Add(FramePhase phase, ScheduledWait& wait);
    void Run(FramePhase phase);
    // Resumes every wait as cancelled until none is left (used at shutdown).
    void CancelAll();

    [[nodiscard]] std::size_t PendingCount() const;

private:
    std::vector<ScheduledWait*> _waits[FramePhaseCount];
    bool _shuttingDown = false;
};

} // namespace brindo
