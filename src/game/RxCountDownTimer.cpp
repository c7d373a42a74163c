/*
 * Wraps a per-frame countdown routine in a published stream, so that all subscribers share one
 * run. Create must come before Start, and subscribers that need the first value must join between
 * the two.
 */
#include "game/RxCountDownTimer.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Time.h"
#include "platform/rx/FrameObservable.h"

#include <algorithm>
#include <cmath>

namespace brindo {

void RxCountDownTimer::Create(int count, float period)
{
    Stop();
    FrameObservable::Routine<float> routine = [this, count, period](Observer<float>& observer,
                                                                    brindo::CancellationToken token) {
        return CountDown(observer, std::move(token), count, period);
    };
    _observable.emplace(FrameObservable::FromRoutine<float>(std::move(routine)).Publish());
}

Task<> RxCountDownTimer::CountDown(Observer<float>& observer, brindo::CancellationToken token, int count,
                                   float period)
{
    _leftTime = static_cast<float>(count);
    _prevTime = _leftTime;
    observer.OnNext(_leftTime);
    while (_leftTime > 0) {
        // While paused the loop still turns once a frame but takes no time off.
        if (!_isPaused) {
            _leftTime = std::max(0.0f, _leftTime - Time::DeltaTime() * TimeScale);
            // With count 3 and period 1, a drop to 1.98 publishes 2, and a later drop to 0.97
            // publishes 1.
            if (_prevTime - _leftTime > period) {
                _prevTime = _leftTime;
                observer.OnNext(period * std::ceil(_leftTime / period));
            }
        }
        co_await NextFrame(token);
    }
    // Sent separately because the last stretch may be shorter than a period and would otherwise
    // publish nothing.
    observer.OnNext(0.0f);
    observer.OnCompleted();
    if (_cts) _cts->Cancel();
}

void RxCountDownTimer::Start(brindo::CancellationToken token)
{
    if (!_observable || _observable->IsConnected()) return;
    // Cancelled by the caller's token, by Stop, or by the countdown itself when it completes.
    _cts = std::make_unique<CancellationTokenSource>(CancellationTokenSource::CreateLinked(token));
    _disposable = _observable->Connect();
}

void RxCountDownTimer::Stop()
{
    _disposable.Dispose();
    if (_cts) _cts->Cancel();
}

void RxCountDownTimer::AddTime(float seconds)
{
    // Both values move together, so the progress towards the next published step is kept.
    _leftTime += seconds;
    _prevTime += seconds;
    _addTimeObservable.OnNext(seconds);
}

brindo::Observable<float> RxCountDownTimer::Observable() const
{
    return _observable ? _observable->AsObservable() : brindo::Observable<float>();
}

brindo::CancellationToken RxCountDownTimer::CancellationToken() const
{
    return _cts ? _cts->Token() : brindo::CancellationToken();
}

} // namespace brindo
