// Tween playback: delay, loops, direction, completion and kill.
#include "platform/tween/Tween.h"

#include "platform/engine/Time.h"

#include <cassert>
#include <cmath>

namespace brindo {
namespace {

// Parameters are taken by value because the coroutine outlives the caller's arguments. Cancelling
// either token kills the tween, and Kill then ends `completion` as cancelled, so the waiter
// resumes by the same path as for a direct Kill.
Task<> AwaitTween(Handle<Tween> tween, Task<> completion, CancellationToken token)
{
    auto kill = [tween] {
        if (Tween* alive = tween.Get()) alive->Kill();
    };
    const CancellationToken ambient = co_await CurrentAmbientToken();
    CancellationRegistration onToken = token.Register(kill);
    CancellationRegistration onAmbient = ambient.Register(kill);
    co_await std::move(completion);
}

Task<> CancelledTask()
{
    throw OperationCanceledException();
    // Never reached, but it makes this function a coroutine, so the exception goes into the task
    // and not out of the call.
    co_return;
}

} // namespace

// A negative or NaN duration becomes 0. The creation frame is held, so Advance skips it.
Tween::Tween(float duration) : _duration(duration > 0 ? duration : 0), _holdFrame(Time::FrameCount()) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    _delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type)
{
    // Any negative count becomes INFINITE_LOOPS and 0 becomes 1. FullDuration() is therefore
    // meaningful only after an IsFinite() check.
    _loops = loops < 0 ? INFINITE_LOOPS : (loops == 0 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(TweenTime time)
{
    _time = time;
    return *this;
}

Tween& Tween::SetRelative()
{
    assert(!_started && "SetRelative after the tween has started has no effect");
    _relative = true;
    return *this;
}

Tween& Tween::SetInverted()
{
    _inverted = true;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Object& target)
{
    _target = Handle<Object>(target);
    _hasTarget = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    _onComplete = std::move(callback);
    return *this;
}

bool Tween::HasTarget(const Object& target) const
{
    return _hasTarget && _target.Get() == &target;
}

void Tween::Play()
{
    if (_killed) return;
    // Playing backwards, the end is position 0; forwards, it is completion. Play does nothing
    // there.
    const bool atEnd = _backwards ? _position <= 0 : _complete;
    if (!atEnd) StartPlaying();
}

void Tween::Pause() { _playing = false; }

void Tween::PlayForward()
{
    if (_killed) return;
    _backwards = false;
    if (!_complete) StartPlaying();
}

void Tween::PlayBackwards()
{
    if (_killed) return;
    _backwards = true;
    if (_position > 0) {
        _complete = false;
        StartPlaying();
    }
}

void Tween::Restart(DelayPolicy delay)
{
    if (_killed || KillIfTargetGone()) return;
    _complete = false;
    _backwards = false;
    // Skip marks the delay as already served, so Advance moves the value straight away.
    _delayElapsed = delay == DelayPolicy::Include ? 0 : _delay;
    _position = 0;
    // Before the first start no start value has been captured, so there is nothing to render from.
    if (_started) Render();
    // Stopped first, so that this frame is held even when it was playing.
    _playing = false;
    StartPlaying();
}

void Tween::Rewind()
{
    if (_killed || KillIfTargetGone()) return;
    _playing = false;
    _complete = false;
    _backwards = false;
    _delayElapsed = 0;
    _position = 0;
    if (_started) Render();
}

void Tween::Complete()
{
    if (_killed || _complete || !IsFinite() || KillIfTargetGone()) return;
    _backwards = false;
    _delayElapsed = _delay;
    // Completing during the delay must still capture the start value before rendering the end.
    EnsureStarted();
    _position = FullDuration();
    Render();
    Finish();
}

void Tween::Kill()
{
    if (_killed) return;
    // Set before the awaiting task is signalled, so a Kill made in response returns at once.
    _killed = true;
    _playing = false;
    // A tween killed by its own completion callback has still completed.
    if (auto completion = std::move(_completion)) {
        if (_complete) {
            completion->TrySetResult();
        } else {
            completion->TrySetCanceled();
        }
    }
}

Task<> Tween::ToTask(CancellationToken token)
{
    // Checked before `_killed`, because a finished tween with auto-kill has both flags set and
    // must count as completed.
    if (_complete) return CompletedTask();
    if (_killed) return CancelledTask();
    if (!_completion) _completion = std::make_unique<CompletionSource<>>();
    return AwaitTween(Handle<Tween>(this), _completion->Wait(), std::move(token));
}

void Tween::Advance(float scaledDelta, float unscaledDelta, long frame)
{
    if (_killed || KillIfTargetGone()) return;
    if (!_playing || frame == _holdFrame) return;
    float delta = _time == TweenTime::Unscaled ? unscaledDelta : scaledDelta;
    // Backwards play ignores the delay.
    if (_backwards) {
        MoveTo(_position - delta);
        return;
    }
    if (_delayElapsed < _delay) {
        _delayElapsed += delta;
        if (_delayElapsed < _delay) return;
        // Time left over from the delay goes into the movement: with a delay of 0.5, 0.48 elapsed
        // and a delta of 0.05, the value moves by 0.03.
        delta = _delayElapsed - _delay;
        _delayElapsed = _delay;
    }
    MoveTo(_position + delta);
}

void Tween::MoveTo(float position)
{
    EnsureStarted();
    // Tested before the start check, so a finite tween of zero duration finishes even on a delta
    // of 0.
    if (IsFinite() && position >= FullDuration()) {
        _position = FullDuration();
        Render();
        Finish();
        return;
    }
    if (position <= 0) {
        _position = 0;
        Render();
        // Going forwards, a zero delta can also land here, and the tween must then keep playing.
        if (_backwards) _playing = false;
        return;
    }
    // Endless loops wrap after an even number of loops, so yoyo keeps its direction
    // and the clock keeps its precision however long the tween runs.
    if (!IsFinite() && _duration > 0) position = std::fmod(position, 2 * _duration);
    _position = position;
    Render();
}

void Tween::Render()
{
    int loop = 0;
    float progress = 1;
    // The exact end belongs to the last loop at progress 1. With two loops of 0.5, dividing
    // position 1.0 would give loop 2 at progress 0, a jump back to the start.
    if (IsFinite() && _position >= FullDuration()) {
        loop = _loops - 1;
    } else if (_duration > 0) {
        // With a duration of 0.5, position 0.7 is loop 1 at progress 0.4, which yoyo turns into
        // 0.6. An endless tween of zero duration skips the division and stays at progress 1.
        loop = static_cast<int>(_position / _duration);
        progress = (_position - static_cast<float>(loop) * _duration) / _duration;
    }
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    if (_inverted) progress = 1 - progress;
    Apply(EaseValue(_ease, progress));
}

void Tween::Finish()
{
    // State is settled before the callback, so the callback may restart or reverse the tween.
    _playing = false;
    _complete = true;
    if (_onComplete) {
        // A copy: the callback may replace the tween's callback while it runs.
        auto callback = _onComplete;
        callback();
    }
    if (auto completion = std::move(_completion)) completion->TrySetResult();
    // Restart or PlayBackwards in the callback clears `_complete`, which spares the tween from
    // auto-kill.
    if (_autoKill && _complete && !_killed) Kill();
}

void Tween::EnsureStarted()
{
    if (_started) return;
    _started = true;
    Capture();
}

// Playing from a stop holds the current frame: the tween moves from the next one.
void Tween::StartPlaying()
{
    // Only a stopped tween is held; calling Play every frame on a running one does not freeze it.
    if (!_playing) _holdFrame = Time::FrameCount();
    _playing = true;
}

bool Tween::KillIfTargetGone()
{
    // `_hasTarget` tells a tween that never had a target from one whose target is gone, as the
    // handle is null in both cases.
    if (!_hasTarget || _target) return false;
    Kill();
    return true;
}

} // namespace brindo
