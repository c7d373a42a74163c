// ToggleBinding: how the widget components follow a toggle: each new value
// of the toggle goes to a member of the component while the component
// lives; FollowToggle also applies the toggle's value at once.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Toggle.h"

namespace brindo {

template <typename Owner>
void ListenToToggle(Toggle& toggle, Owner& owner, void (Owner::*apply)(bool))
{
    toggle.onValueChanged.AddListener([self = Handle<Owner>(owner), apply](bool isOn) {
        if (Owner* listener = self.Get()) (listener->*apply)(isOn);
    });
}

// Listens to the toggle (when there is one) and applies its value now.
template <typename Owner>
void FollowToggle(Toggle* toggle, Owner& owner, void (Owner::*apply)(bool))
{
    if (toggle == nullptr) return;
    ListenToToggle(*toggle, owner, apply);
    (owner.*apply)(toggle->isOn());
}

} // namespace brindo
