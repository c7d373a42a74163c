#include "ui/ToggleGroupConvertLabelColor.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace brindo {

void ToggleGroupConvertLabelColor::Start()
{
    for (const Handle<Toggle>& handle : toggle) {
        Toggle* member = handle.Get();
        if (member == nullptr) continue;
        member->onValueChanged.AddListener([self = Handle<ToggleGroupConvertLabelColor>(this), handle](bool isOn) {
            ToggleGroupConvertLabelColor* owner = self.Get();
            Toggle* changed = handle.Get();
            if (owner == nullptr || changed == nullptr) return;
            if (Graphic* graphic = changed->targetGraphic.Get()) graphic->color = isOn ? owner->onColor : owner->offColor;
        });
    }
}

} // namespace brindo
