/*
 * Turns pointer and submit events into presses, gated by two flags. _buttonDowned ties a release
 * to an accepted press, so a press that was ignored during a cool-down has no effect when let go;
 * _coolDowned is raised and lowered by the cool-down routine. PressScale does the growing, and for
 * Up with scaling the completion of the shrink tween calls Press.
 */
#include "ui/QelButton.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

namespace brindo {

void QelButton::Awake()
{
    Button::Awake();
    _scale.Remember(transform());
}

void QelButton::OnEnable()
{
    Button::OnEnable();
    // A tween killed by disabling may have left the button part-grown.
    transform().SetLocalScale(_scale.rest());
}

void QelButton::OnDisable()
{
    Button::OnDisable();
    // Otherwise lowered at the end of the routine, so a cool-down cut short here would leave the
    // button ignoring presses.
    _coolDowned = false;
    _buttonDowned = false;
    if (scaleEnable) _scale.Kill();
}

void QelButton::OnPointerDown(PointerEventData& eventData)
{
    if (!IsInteractable() || _coolDowned) return;
    _buttonDowned = true;
    if (scaleEnable) _scale.Press(transform(), scaleToValue, scaleDuration);
    Button::OnPointerDown(eventData);
    if (cooldownPoint == CooldownPoint::Down) {
        Press();
        StartCooldown();
    }
}

void QelButton::OnPointerUp(PointerEventData& eventData)
{
    if (!IsInteractable() || !_buttonDowned) return;
    _buttonDowned = false;
    Button::OnPointerUp(eventData);
    // NOTE: a press that started a cool-down (Down) is still released, or the
    // button would stay pressed and grown; only the click is held back.
    if (_coolDowned) {
        if (scaleEnable) _scale.Release(transform(), scaleToValue, scaleDuration);
        return;
    }
    if (scaleEnable) {
        ScaleBack();
    } else if (cooldownPoint == CooldownPoint::Up) {
        Press();
        if (cooldownEnable) StartCooldown();
    }
}

void QelButton::ScaleBack()
{
    Tween& back = _scale.Release(transform(), scaleToValue, scaleDuration);
    if (cooldownPoint == CooldownPoint::Up) {
        back.OnComplete([self = Handle<QelButton>(this)] {
            if (QelButton* button = self.Get()) button->Press();
        });
    }
}

void QelButton::OnPointerClick(PointerEventData&)
{
    if (!IsInteractable() || _coolDowned || cooldownPoint != CooldownPoint::Click) return;
    Press();
    // Press comes first and its listeners may have switched this object off; no routine is started
    // then.
    if (cooldownEnable && gameObject().activeInHierarchy()) StartCooldown();
}

void QelButton::OnSubmit()
{
    if (_coolDowned) return;
    Button::OnSubmit();
    if (cooldownEnable) StartCooldown();
}

void QelButton::StartCooldown() { StartRoutine(CoCooldown()); }

Task<> QelButton::CoCooldown()
{
    _coolDowned = true;
    float elapsed = 0;
    // The wait comes before the count, so the frame time already spent at the press is left out; a
    // duration of 0 ends at once.
    while (elapsed < cooldownDuration) {
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
    }
    _coolDowned = false;
}

} // namespace brindo
