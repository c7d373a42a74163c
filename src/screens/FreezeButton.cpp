#include "screens/FreezeButton.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace brindo {

void FreezeButton::Awake()
{
    Button::Awake();
    _originalScale = transform().localScale();
}

void FreezeButton::OnEnable()
{
    Button::OnEnable();
    transform().SetLocalScale(_originalScale);
}

void FreezeButton::OnDisable()
{
    Button::OnDisable();
    KillScaleTween();
    _froze = false;
    _downed = false;
}

void FreezeButton::OnPointerDown(PointerEventData& eventData)
{
    if (!IsInteractable() || _froze) return;
    _downed = true;
    if (scaleEnable) {
        KillScaleTween();
        _scaleTween = Handle<Tween>(&DOScale(transform(), scaleToValue, scaleDuration));
    }
    Button::OnPointerDown(eventData);
    if (pointOfCall == PointOfCall::Down) {
        Press();
        StartFreeze();
    }
}

void FreezeButton::OnPointerUp(PointerEventData& eventData)
{
    if (!IsInteractable() || _froze || !_downed) return;
    _downed = false;
    Button::OnPointerUp(eventData);
    if (scaleEnable) {
        KillScaleTween();
        transform().SetLocalScale(scaleToValue);
        Tween& back = DOScale(transform(), _originalScale, scaleDuration);
        if (pointOfCall == PointOfCall::Up) {
            Handle<FreezeButton> self(this);
            back.OnComplete([self] {
                if (FreezeButton* button = self.Get()) button->Press();
            });
        }
        _scaleTween = Handle<Tween>(&back);
    } else if (pointOfCall == PointOfCall::Up) {
        Press();
        if (freezeEnable) StartFreeze();
    }
}

void FreezeButton::OnPointerClick(PointerEventData&)
{
    if (!IsInteractable() || _froze || pointOfCall != PointOfCall::Click) return;
    Press();
    if (freezeEnable && gameObject().activeInHierarchy()) StartFreeze();
}

void FreezeButton::OnSubmit()
{
    if (_froze) return;
    Press();
    if (freezeEnable) StartFreeze();
}

const std::vector<Graphic*>& FreezeButton::Graphics()
{
    if (!_graphicsCollected) {
        _graphicsCollected = true;
        if (Graphic* target = targetGraphic.Get()) target->gameObject().GetComponentsInChildren(m_graphics, true);
    }
    return m_graphics;
}

void FreezeButton::DoStateTransition(SelectionState state, bool instant)
{
    if (!gameObject().activeInHierarchy() || transition != Transition::ColorTint || targetGraphic.Get() == nullptr) {
        return;
    }
    Color tint = colors.normalColor;
    switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    const Color target{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
    for (Graphic* graphic : Graphics()) graphic->CrossFadeColor(target, instant ? 0 : colors.fadeDuration, true, true);
}

void FreezeButton::StartFreeze() { StartRoutine(CoFreeze()); }

Task<> FreezeButton::CoFreeze()
{
    _froze = true;
    float elapsed = 0;
    while (elapsed < freezeDuration) {
        co_await NextFrame();
        elapsed += Time::UnscaledDeltaTime();
    }
    _froze = false;
}

void FreezeButton::KillScaleTween()
{
    if (Tween* tween = _scaleTween.Get()) tween->Kill();
    _scaleTween = {};
}

} // namespace brindo
