#include "ui/ToggleConvertLabelColor.h"

#include "platform/ui/Graphic.h"
#include "ui/ToggleBinding.h"

namespace brindo {

void ToggleConvertLabelColor::Start()
{
    Toggle* toggle = GetComponent<Toggle>();
    if (toggle == nullptr) return;
    ListenToToggle(*toggle, *this, &ToggleConvertLabelColor::Apply);
    Apply(toggle->isOn());
}

void ToggleConvertLabelColor::Apply(bool isOn)
{
    if (Graphic* graphic = targetGraphic.Get()) graphic->color = isOn ? isOnColor : isOffColor;
}

} // namespace brindo
