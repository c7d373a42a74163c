// Tween: one animation of a value from a start to an end over a duration,
// with an easing curve, a delay, loops (restart or yoyo) and scaled or
// unscaled time. The tween manager owns every tween and advances it once
// per frame in the update phase; code that keeps a tween across frames
// holds a Handle<Tween>, which reads as null once the killed tween has been
// swept away (at the end of the frame's tween update).
//
// A tween bound to a target object (SetTarget) is killed as soon as the
// target is gone, and its value is never read or written after that: the
// getter and setter of a targeted tween may refer to the target freely.
//
// Configure a tween right after creating it: the start value is read and
// the relative end value fixed when it first begins to play (after its
// delay). A tween does not advance in the frame it was created, restarted
// or set playing in, so that frame shows where it starts.
#pragma once

#include "platform/async/CompletionSource.h"
#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace brindo {

// How a tween with several loops starts each further loop: from its start
// again, or back and forth (every second loop runs from the end to the start).
enum class LoopType { Restart, Yoyo };
// Which clock a tween follows: game time (slowed by the time scale) or unscaled time.
enum class TweenTime { Scaled, Unscaled };
// Whether a restart waits the tween's delay again.
enum class DelayPolicy { Include, Skip };

class Tween : public Object {
public:
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;
    static constexpr int INFINITE_LOOPS = -1;

    ~Tween() override;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times the tween plays (1 by default); INFINITE_LOOPS (-1) repeats forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(TweenTime time);
    // The end value is an offset from the start value.
    Tween& SetRelative();
    // Plays the animation reversed in time: from its last state back to its
    // first (a punch that settles from its swing, say); it still completes at the end.
    Tween& SetInverted();
    // Whether the tween is killed when it completes (the default). A tween that
    // stays can be rewound and played again.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetId(std::string id);
    Tween& SetTarget(Object& target);
    // Runs every time the tween reaches its end playing forwards.
    Tween& OnComplete(std::function<void()> callback);

    // Resumes in the current direction.
    void Play();
    void Pause();
    void PlayForward();
    // Plays back towards the start, where it pauses.
    void PlayBackwards();
    // Back to the start value and playing forwards again.
    void Restart(DelayPolicy delay = DelayPolicy::Include);
    // Back to the start value, paused.
    void Rewind();
    // Jumps to the end value and completes; does nothing for endless loops.
    void Complete();
    // Stops the tween where it is, without completing it. Awaiting tasks end as cancelled.
    void Kill();

    // Completes when the tween completes; ends as cancelled when the tween is
    // killed first, and kills the tween when `token` (or the awaiting task's
    // stop token) is cancelled.
    [[nodiscard]] Task<> ToTask(CancellationToken token = {});

    [[nodiscard]] bool IsActive() const { return !_killed; }
    [[nodiscard]] bool IsPlaying() const { return _playing && !_killed; }
    [[nodiscard]] bool IsComplete() const { return _complete; }
    [[nodiscard]] bool IsBackwards() const { return _backwards; }
    [[nodiscard]] bool IsRelative() const { return _relative; }
    [[nodiscard]] float Duration() const { return _duration; }
    // Seconds played since the start, loops included (delay excluded).
    [[nodiscard]] float Elapsed() const { return _position; }
    [[nodiscard]] const std::string& id() const { return _id; }
    [[nodiscard]] bool HasTarget(const Object& target) const;

protected:
    explicit Tween(float duration);

private:
    friend class TweenManager;

    // Reads the start value from the animated property and fixes the end value.
    virtual void Capture() = 0;
    // Sets the animated property at this eased progress of the current loop.
    virtual void Apply(float eased) = 0;

    void Advance(float scaledDelta, float unscaledDelta, long frame);
    void MoveTo(float position);
    void Render();
    void Finish();
    void EnsureStarted();
    void StartPlaying();
    [[nodiscard]] bool KillIfTargetGone();
    [[nodiscard]] bool IsFinite() const { return _loops != INFINITE_LOOPS; }
    [[nodiscard]] float FullDuration() const { return _duration * static_cast<float>(_loops); }

    float _duration;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TweenTime _time = TweenTime::Scaled;
    Ease _ease = DEFAULT_EASE;
    bool _relative = false;
    bool _inverted = false;
    bool _autoKill = true;
    std::string _id;
    Handle<Object> _target;
    bool _hasTarget = false;
    std::function<void()> _onComplete;

    float _position = 0;
    float _delayElapsed = 0;
    long _holdFrame = -1;
    bool _playing = true;
    bool _backwards = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    std::unique_ptr<CompletionSource<>> _completion;
};

} // namespace brindo
