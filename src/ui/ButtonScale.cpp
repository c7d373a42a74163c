/*
 * Passes presses and releases on to a PressScale, which is shown the transform in Awake before
 * either of them can use it.
 */
#include "ui/ButtonScale.h"

#include "platform/ui/Selectable.h"

namespace brindo {

void ButtonScale::Awake() { _press.Remember(transform()); }

bool ButtonScale::SelectableIsInteractable() const
{
    const Selectable* selectable = GetComponent<Selectable>();
    // An object without a Selectable counts as not interactable and does not scale.
    return selectable != nullptr && selectable->IsInteractable();
}

void ButtonScale::OnPointerDown(PointerEventData&)
{
    if (SelectableIsInteractable()) _press.Press(transform(), _scale, _duration);
}

void ButtonScale::OnPointerUp(PointerEventData&)
{
    if (SelectableIsInteractable()) _press.Release(transform(), _scale, _duration);
}

} // namespace brindo
