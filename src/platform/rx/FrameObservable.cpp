// Streams driven by the frame loop: every update, timers and intervals.
#include "platform/rx/FrameObservable.h"

#include "platform/engine/Time.h"

#include <cassert>
#include <optional>

namespace brindo {
namespace {

Task<> EmitEveryUpdate(ObserverPtr<long> observer, CancellationToken token)
{
    for (;;) {
        auto next = NextFrame(token);
        co_await next;
        observer->OnNext(Time::FrameCount());
    }
}

// Tick n is due `dueTime + n * period` after the start. The first tick may
// come at once; every later one waits for a later frame than the tick before.
Task<> EmitTicks(ObserverPtr<long> observer, double dueTime, std::optional<double> period, DelayType type,
                 CancellationToken token)
{
    const double start = NowFor(type);
    long lastFrame = -1;
    for (long tick = 0;; ++tick) {
        const double due = start + dueTime + (tick > 0 ? static_cast<double>(tick) * *period : 0.0);
        const bool now = tick == 0 && dueTime <= 0;
        if (!now) {
            auto wait = WaitUntil(
                [type, due, lastFrame] { return Time::FrameCount() != lastFrame && NowFor(type) + 1e-6 >= due; },
                token);
            co_await wait;
        }
        lastFrame = Time::FrameCount();
        observer->OnNext(tick);
        if (!period) {
            observer->OnCompleted();
            co_return;
        }
    }
}

Observable<long> Ticks(float dueTime, std::optional<double> period, DelayType type)
{
    return detail::TaskStream<long>([dueTime, period, type](ObserverPtr<long> observer, CancellationToken token) {
        return EmitTicks(std::move(observer), dueTime, period, type, std::move(token));
    });
}

} // namespace

Observable<long> FrameObservable::EveryUpdate() { return detail::TaskStream<long>(EmitEveryUpdate); }

Observable<long> FrameObservable::Timer(float dueTime, DelayType type) { return Ticks(dueTime, std::nullopt, type); }

Observable<long> FrameObservable::Timer(float dueTime, float period, DelayType type)
{
    assert(period > 0 && "a timer's period must be positive");
    return Ticks(dueTime, period, type);
}

Observable<long> FrameObservable::Interval(float period, DelayType type) { return Timer(period, period, type); }

} // namespace brindo
