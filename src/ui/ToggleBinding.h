// ToggleBinding: how the widget components follow a toggle: each new value
// of the toggle goes to a member of the component while the component lives.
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

} // namespace brindo
