// FrameObservable: streams driven by the frame loop. Their values come in
// the update phase of a frame (after the components' Update), except a
// first value that is due at once, which comes inside Subscribe. Disposing
// a subscription stops its routine at once: it emits nothing more and ends
// at its next wait.
#pragma once

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>

namespace brindo {
namespace detail {

// Passes notifications on until its subscription was disposed.
template <typename T>
class GateObserver final : public Observer<T> {
public:
    GateObserver(ObserverPtr<T> downstream, CancellationToken stop)
        : _downstream(std::move(downstream)), _stop(std::move(stop)) {}
    void OnNext(const T& value) override
    {
        if (!_stop.IsCancellationRequested()) _downstream->OnNext(value);
    }
    void OnError(std::exception_ptr error) override
    {
        if (!_stop.IsCancellationRequested()) _downstream->OnError(error);
    }
    void OnCompleted() override
    {
        if (!_stop.IsCancellationRequested()) _downstream->OnCompleted();
    }

private:
    ObserverPtr<T> _downstream;
    CancellationToken _stop;
};

// A stream that runs `run(observer, token)` as a frame-loop task for every
// subscription; disposing the subscription cancels the token.
template <typename T, typename Run>
Observable<T> TaskStream(Run run)
{
    return Observable<T>::Create([run = std::move(run)](ObserverPtr<T> downstream) {
        auto stop = std::make_shared<CancellationTokenSource>();
        const CancellationToken token = stop->Token();
        ObserverPtr<T> observer = std::make_shared<GateObserver<T>>(std::move(downstream), token);
        run(std::move(observer), token).WithAmbientToken(token).Forget();
        return Subscription::FromAction([stop] { stop->Cancel(); });
    });
}

} // namespace detail

class FrameObservable {
public:
    // A routine that feeds one observer; its token (also its tasks' ambient
    // token) is cancelled when the subscription is disposed.
    template <typename T>
    using Routine = std::function<Task<>(Observer<T>& observer, CancellationToken token)>;

    // The frame count, once per frame from the next frame on.
    static Observable<long> EveryUpdate();
    // 0 once `dueTime` seconds of the given time have passed (at once for 0), then completion.
    static Observable<long> Timer(float dueTime, DelayType type = DelayType::DeltaTime);
    // 0 after `dueTime`, then 1, 2, ... every `period` seconds, on schedule
    // but at most one value per frame.
    static Observable<long> Timer(float dueTime, float period, DelayType type = DelayType::DeltaTime);
    // 0, 1, 2, ... every `period` seconds, the first after one period.
    static Observable<long> Interval(float period, DelayType type = DelayType::DeltaTime);

    // Runs the routine once for every subscription, starting at once: its
    // first step runs inside Subscribe (or Connect). The routine ends the
    // stream itself with OnCompleted; a failure it throws goes to OnError.
    template <typename T>
    static Observable<T> FromRoutine(Routine<T> routine);

private:
    template <typename T>
    static Task<> RunRoutine(Routine<T> routine, ObserverPtr<T> observer, CancellationToken token);
};

template <typename T>
Observable<T> FrameObservable::FromRoutine(Routine<T> routine)
{
    return detail::TaskStream<T>([routine = std::move(routine)](ObserverPtr<T> observer, CancellationToken token) {
        return RunRoutine<T>(routine, std::move(observer), std::move(token));
    });
}

template <typename T>
Task<> FrameObservable::RunRoutine(Routine<T> routine, ObserverPtr<T> observer, CancellationToken token)
{
    // `routine` is a copy in this frame, so a coroutine lambda's captures outlive its run.
    try {
        co_await routine(*observer, token);
    } catch (const OperationCanceledException&) {
    } catch (...) {
        observer->OnError(std::current_exception());
    }
}

} // namespace brindo
