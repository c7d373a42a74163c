// RxCountDownTimer: a countdown on the frame loop that publishes the
// remaining seconds, rounded up to a period, to every subscriber of one
// shared stream. Connecting (Start) runs the countdown; the first value is
// the full count, the last is 0, after which the stream completes.
#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/rx/ConnectableObservable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

#include <memory>
#include <optional>

namespace brindo {

class RxCountDownTimer {
public:
    RxCountDownTimer() = default;
    RxCountDownTimer(int count, float period) { Create(count, period); }
    RxCountDownTimer(const RxCountDownTimer&) = delete;
    RxCountDownTimer& operator=(const RxCountDownTimer&) = delete;
    virtual ~RxCountDownTimer() { Stop(); }

    // Builds the countdown stream for `count` seconds; replaces an earlier one.
    void Create(int count, float period);
    // Links a cancellation source to the token and starts the countdown (once per connection).
    void Start(brindo::CancellationToken token);
    // Ends the countdown without completing it; harmless when not started.
    void Stop();
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    // Adds seconds to the remaining time and reports them on AddTimeObservable.
    void AddTime(float seconds);

    [[nodiscard]] brindo::Observable<float> Observable() const;
    [[nodiscard]] brindo::Observable<float> AddTimeObservable() const { return _addTimeObservable.AsObservable(); }
    [[nodiscard]] brindo::CancellationToken CancellationToken() const;

    float TimeScale = 1;

private:
    Task<> CountDown(Observer<float>& observer, brindo::CancellationToken token, int count, float period);

    std::optional<ConnectableObservable<float>> _observable;
    Subject<float> _addTimeObservable;
    Subscription _disposable;
    bool _isPaused = false;
    float _leftTime = 0;
    float _prevTime = 0;
    std::unique_ptr<CancellationTokenSource> _cts;
};

} // namespace brindo
