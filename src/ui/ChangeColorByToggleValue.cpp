#include "ui/ChangeColorByToggleValue.h"

#include "platform/ui/Graphic.h"
#include "ui/ToggleBinding.h"

namespace brindo {

void ChangeColorByToggleValue::Start()
{
    Toggle* toggle = targetToggle.Get();
    if (toggle == nullptr) return;
    ListenToToggle(*toggle, *this, &ChangeColorByToggleValue::Apply);
    Apply(toggle->isOn());
}

void ChangeColorByToggleValue::Apply(bool isOn)
{
    if (auto* graphic = GetComponent<Graphic>()) graphic->color = isOn ? isOnColor : isOffColor;
}

} // namespace brindo
