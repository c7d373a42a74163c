// TweenAnimation: a tween placed on a scene object by its template, with
// the animation's settings as fields. The tween is made when the component
// starts (or at the first control call before that) from the object's
// state at that moment, and plays at once when `autoPlay` is set. The
// controls below act on that one tween; with `autoKill` the tween ends
// when it completes and later controls do nothing.
//
// Fade and Color drive the first component of the object that implements
// IColorTweenTarget; the other types drive the object's transform.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <string>

namespace brindo {

enum class TweenAnimationType {
    Move,           // endValueV3, world position
    LocalMove,      // endValueV3
    Scale,          // endValueV3, local scale
    Rotate,         // endValueFloat, degrees about z
    LocalRotate,    // endValueFloat
    PunchPosition,  // endValueV3 as the punch, vibrato, elasticity
    PunchScale,     // endValueV3 as the punch, vibrato, elasticity
    Fade,           // endValueFloat, the alpha
    Color,          // endValueColor
};

class TweenAnimation final : public Component {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    float duration = 1;
    float delay = 0;
    Ease easeType = Tween::DEFAULT_EASE;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenTime updateTime = TweenTime::Scaled;
    bool isRelative = false;
    bool autoPlay = true;
    bool autoKill = false;
    std::string id;
    float endValueFloat = 0;
    Vector3 endValueV3;
    Color endValueColor;
    int vibrato = 10;
    float elasticity = 1;
    // Called every time the animation completes.
    std::function<void()> onComplete;

    void Start() override;
    void OnDestroy() override;

    void DOPlay();
    void DOPause();
    void DOPlayForward();
    void DOPlayBackwards();
    // Plays back from where the animation is to its start.
    void DOSmoothRewind();
    // Back to the start, paused.
    void DORewind();
    void DORestart(DelayPolicy delay = DelayPolicy::Include);
    void DOComplete();
    void DOKill();
    // Restarts every animation of this object whose id is `animationId`.
    void DORestartById(const std::string& animationId);
    // Plays every animation of this object whose id is `animationId`.
    void DOPlayById(const std::string& animationId);

    // The animation's tween, made on first use; null once it was killed.
    [[nodiscard]] Tween* GetTween();

private:
    [[nodiscard]] Tween* CreateTween();
    [[nodiscard]] Tween* CreateColorTween();
    template <typename Action>
    void ForEachWithId(const std::string& animationId, Action action);

    Handle<Tween> _tween;
    bool _created = false;
};

} // namespace brindo
