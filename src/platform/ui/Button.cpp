/*
 * Sends pointer clicks and submits through one check before onClick is raised.
 */
#include "platform/ui/Button.h"

namespace brindo {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

void Button::Press()
{
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace brindo
