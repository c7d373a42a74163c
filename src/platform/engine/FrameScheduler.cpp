/*
 * Holds raw pointers to waits, one list per phase. Run and CancelAll both take a pointer out of
 * its list before resuming it, because the resumed coroutine may free the wait.
 */
#include "platform/engine/FrameScheduler.h"

#include <algorithm>

namespace brindo {

bool FrameScheduler::Add(FramePhase phase, ScheduledWait& wait)
{
    if (_shuttingDown) {
        wait.cancelled = true;
        return false;
    }
    _waits[static_cast<int>(phase)].push_back(&wait);
    return true;
}

void FrameScheduler::Run(FramePhase phase)
{
    auto& waits = _waits[static_cast<int>(phase)];
    const std::size_t count = waits.size();
    bool resumedAny = false;
    // Goes by index up to the count taken at the start, since a resumed coroutine may Add to this
    // same list and reallocate it. Finished slots are nulled, not erased, so that positions hold
    // until the loop ends.
    for (std::size_t i = 0; i < count; ++i) {
        ScheduledWait* wait = waits[i];
        const bool cancelled = wait->IsCancelled();
        if (!cancelled && !wait->IsReady()) continue;
        wait->cancelled = wait->cancelled || cancelled;
        waits[i] = nullptr;
        resumedAny = true;
        // The wait lives in the coroutine frame: do not touch it after resuming.
        wait->continuation.resume();
    }
    if (resumedAny) std::erase(waits, nullptr);
}

void FrameScheduler::CancelAll()
{
    _shuttingDown = true;
    for (bool any = true; any;) {
        any = false;
        for (auto& waits : _waits) {
            auto pending = std::move(waits);
            waits.clear();
            for (ScheduledWait* wait : pending) {
                any = true;
                wait->cancelled = true;
                wait->continuation.resume();
            }
        }
    }
}

std::size_t FrameScheduler::PendingCount() const
{
    std::size_t total = 0;
    for (const auto& waits : _waits) total += waits.size();
    return total;
}

} // namespace brindo
