/*
 * Reduces pointer events, the interactable flag and the canvas groups to one state and fades the
 * target graphic to its colour. The pointer handlers set flags and call EvaluateAndTransition,
 * which records the state in _shown and passes it to DoStateTransition; Update compares against
 * _shown to catch changes that come without an event. A shared list holds the enabled instances.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneChanges.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace brindo {
namespace {

// Alpha is scaled too: a multiplier of 0.5 turns an alpha of 0.5 into 0.25.
Color Scaled(Color color, float multiplier)
{
    return {color.r * multiplier, color.g * multiplier, color.b * multiplier, color.a * multiplier};
}

std::vector<Selectable*>& Active()
{
    // Built at the first call, so it does not depend on the order in which static objects are
    // initialised.
    static std::vector<Selectable*> active;
    return active;
}

} // namespace

const std::vector<Selectable*>& Selectable::AllActive() { return Active(); }

// Leaves no dangling pointer in the list even if OnDisable did not run; erasing an absent entry
// does nothing.
Selectable::~Selectable() { std::erase(Active(), this); }

// What the groups allow is asked again only after the scene changed (the walk up the parents runs for every control every frame).
bool Selectable::IsInteractable() const
{
    // Checked outside the cache, because writing this plain field does not by itself change the
    // scene count.
    if (!interactable) return false;
    const std::uint64_t changes = SceneChanges::Count();
    if (_groupsAskedAt != changes) {
        _groupsAllow = CanvasGroup::AllowsInteraction(gameObject());
        _groupsAskedAt = changes;
    }
    return _groupsAllow;
}

SelectionState Selectable::currentSelectionState() const
{
    // The order is the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    Active().push_back(this);
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    std::erase(Active(), this);
    // A release or exit may not arrive while disabled, and a flag left set would show the control
    // as pressed when it is enabled again.
    _pointerDown = false;
    _pointerInside = false;
    _shown = SelectionState::Normal;
    // Called directly, since EvaluateAndTransition returns early for a disabled component.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update()
{
    if (currentSelectionState() != _shown) EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (EventSystem* events = EventSystem::current(); events != nullptr && IsInteractable()) {
        events->SetSelectedGameObject(&gameObject());
    }
    // Recorded even when not interactable, so a control that becomes interactable under a held
    // pointer shows as pressed.
    _pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!isActiveAndEnabled()) return;
    _shown = currentSelectionState();
    DoStateTransition(_shown, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* graphic = targetGraphic.Get();
    if (transition != Transition::ColorTint || graphic == nullptr) return;
    Color target = colors.normalColor;
    switch (state) {
    case SelectionState::Normal: target = colors.normalColor; break;
    case SelectionState::Highlighted: target = colors.highlightedColor; break;
    case SelectionState::Pressed: target = colors.pressedColor; break;
    case SelectionState::Disabled: target = colors.disabledColor; break;
    }
    graphic->CrossFadeColor(Scaled(target, colors.colorMultiplier), instant ? 0 : colors.fadeDuration, true, true);
}

} // namespace brindo
