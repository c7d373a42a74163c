/*
 * Shows the toggle's value in the opacity of two groups, and puts the predicate behind the
 * toolkit's own check for a player's flip.
 */
#include "ui/QelToggle.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UITweens.h"

namespace brindo {

void QelToggle::Start() { PlayEffect(true); }

bool QelToggle::MayToggle() const
{
    return Toggle::MayToggle() && (!onPredicateToggle || onPredicateToggle());
}

void QelToggle::PlayEffect(bool instant)
{
    CanvasGroup* on = onGroup.Get();
    if (on == nullptr) return;
    if (CanvasGroup* off = offGroup.Get()) off->alpha = isOn() ? 0.0f : 1.0f;
    // A fade still running would go on raising the on-group after the toggle turned off.
    if (Tween* running = _fade.Get()) running->Kill();
    _fade = {};
    const float target = isOn() ? 1.0f : 0.0f;
    if (instant || target == 0) {
        on->alpha = target;
        return;
    }
    on->alpha = 0;
    _fade = &DOFade(*on, target, FADE_SECONDS).SetEase(Ease::Linear).SetUpdate(TweenTime::Unscaled);
}

} // namespace brindo
