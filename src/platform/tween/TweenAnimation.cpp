/*
 * Makes one tween on demand from the component's fields and routes the playback controls to it.
 * Start and the controls go through GetTween, whose first call has CreateTween pick the tween by
 * animationType, applies the settings and leaves it paused. Later calls hand back that same tween
 * while it is active and null afterwards, which turns the controls into no-ops. DOKill reads the
 * stored handle directly, and the ById controls repeat a control on the matching animations of the
 * same object.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/core/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/IColorTweenTarget.h"
#include "platform/tween/TransformTweens.h"

#include <cstddef>

namespace brindo {

void TweenAnimation::Start()
{
    // Asked for before autoPlay is tested, so the tween exists from here on even when it has to
    // wait for a control call.
    Tween* tween = GetTween();
    if (tween != nullptr && autoPlay) tween->Play();
}

void TweenAnimation::OnDestroy() { DOKill(); }

Tween* TweenAnimation::GetTween()
{
    if (!_created) {
        // Set before the attempt and not cleared again: a failed creation logs its error once
        // instead of on each control call, and a killed tween is not replaced by a new one.
        _created = true;
        if (Tween* tween = CreateTween()) {
            tween->SetEase(easeType)
                .SetDelay(delay)
                .SetLoops(loops, loopType)
                .SetUpdate(updateTime)
                .SetAutoKill(autoKill)
                .SetId(id)
                .OnComplete([self = Handle<TweenAnimation>(this)] {
                    // The callback holds a handle instead of a bare pointer, so a completion that
                    // arrives after the component is gone does nothing.
                    if (self && self->onComplete) self->onComplete();
                });
            if (isRelative) tween->SetRelative();
            tween->Pause();
            _tween = Handle<Tween>(tween);
        }
    }
    Tween* tween = _tween.Get();
    return tween != nullptr && tween->IsActive() ? tween : nullptr;
}

Tween* TweenAnimation::CreateTween()
{
    Transform& animated = transform();
    switch (animationType) {
    case TweenAnimationType::Move: return &DOMove(animated, endValueV3, duration);
    case TweenAnimationType::LocalMove: return &DOLocalMove(animated, endValueV3, duration);
    case TweenAnimationType::Scale: return &DOScale(animated, endValueV3, duration);
    case TweenAnimationType::Rotate: return &DORotate(animated, endValueFloat, duration);
    case TweenAnimationType::LocalRotate: return &DOLocalRotate(animated, endValueFloat, duration);
    case TweenAnimationType::PunchPosition:
        return &DOPunchPosition(animated, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::PunchScale: return &DOPunchScale(animated, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: return CreateColorTween();
    }
    return nullptr;
}

Tween* TweenAnimation::CreateColorTween()
{
    auto* colored = GetComponent<IColorTweenTarget>();
    auto* target = dynamic_cast<Component*>(colored);
    // One test covers two cases: no colour target on the object, since casting null gives null,
    // and a target that is not a Component and so cannot be the tween's target.
    if (target == nullptr) {
        Debug::LogError("TweenAnimation on \"" + name() + "\" fades or colours, but its object has no colour to drive");
        return nullptr;
    }
    if (animationType == TweenAnimationType::Color) {
        return &DOTween::To(
            *target, [colored] { return colored->GetTweenColor(); },
            [colored](Color color) { colored->SetTweenColor(color); }, endValueColor, duration);
    }
    // The setter reads the colour again at every step and replaces only its alpha, so red, green
    // and blue changes made by others during a fade survive.
    return &DOTween::To(
        *target, [colored] { return colored->GetTweenColor().a; },
        [colored](float alpha) { colored->SetTweenColor(colored->GetTweenColor().WithAlpha(alpha)); },
        endValueFloat, duration);
}

void TweenAnimation::DOPlay()
{
    if (Tween* tween = GetTween()) tween->Play();
}

void TweenAnimation::DOPause()
{
    if (Tween* tween = GetTween()) tween->Pause();
}

void TweenAnimation::DOPlayForward()
{
    if (Tween* tween = GetTween()) tween->PlayForward();
}

void TweenAnimation::DOPlayBackwards()
{
    if (Tween* tween = GetTween()) tween->PlayBackwards();
}

void TweenAnimation::DOSmoothRewind() { DOPlayBackwards(); }

void TweenAnimation::DORewind()
{
    if (Tween* tween = GetTween()) tween->Rewind();
}

void TweenAnimation::DORestart(DelayPolicy delayPolicy)
{
    if (Tween* tween = GetTween()) tween->Restart(delayPolicy);
}

void TweenAnimation::DOComplete()
{
    if (Tween* tween = GetTween()) tween->Complete();
}

void TweenAnimation::DOKill()
{
    // Going through GetTween here would create a tween just to kill it, for example when the
    // object is destroyed before Start.
    if (Tween* tween = _tween.Get()) tween->Kill();
}

template <typename Action>
void TweenAnimation::ForEachWithId(const std::string& animationId, Action action)
{
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* animation = dynamic_cast<TweenAnimation*>(components[i].get());
        if (animation != nullptr && animation->id == animationId) action(*animation);
    }
}

void TweenAnimation::DORestartById(const std::string& animationId)
{
    ForEachWithId(animationId, [](TweenAnimation& animation) { animation.DORestart(); });
}

void TweenAnimation::DOPlayById(const std::string& animationId)
{
    ForEachWithId(animationId, [](TweenAnimation& animation) { animation.DOPlay(); });
}

} // namespace brindo
