#include "ui/ToggleColorBinding.h"

#include "platform/ui/Graphic.h"
#include "ui/ToggleBinding.h"

namespace brindo {

void ToggleColorBinding::Start() { FollowToggle(SourceToggle(), *this, &ToggleColorBinding::Apply); }

void ToggleColorBinding::Apply(bool isOn)
{
    if (Graphic* graphic = TargetGraphic()) graphic->color = isOn ? isOnColor : isOffColor;
}

} // namespace brindo
