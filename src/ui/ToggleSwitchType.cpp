#include "ui/ToggleSwitchType.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ToggleBinding.h"

namespace brindo {
namespace {

void Enable(Component* component, bool enabled)
{
    if (component != nullptr) component->SetEnabled(enabled);
}

} // namespace

void ToggleSwitchType::Start()
{
    if (Toggle* toggle = _toggle.Get()) ListenToToggle(*toggle, *this, &ToggleSwitchType::OnValueChanged);
}

void ToggleSwitchType::OnDestroy() { _state.OnCompleted(); }

void ToggleSwitchType::SetState(bool isOn)
{
    ShowState(isOn);
    if (Toggle* toggle = _toggle.Get()) toggle->SetIsOn(isOn);
}

void ToggleSwitchType::OnValueChanged(bool isOn)
{
    ShowState(isOn);
    _state.OnNext(isOn);
}

void ToggleSwitchType::ShowState(bool isOn)
{
    Enable(_offImage.Get(), !isOn);
    Enable(_offLabel.Get(), !isOn);
    Enable(_onImage.Get(), isOn);
    Enable(_onLabel.Get(), isOn);
    if (Toggle* toggle = _toggle.Get()) toggle->targetGraphic = isOn ? _onImage.Get() : _offImage.Get();
}

} // namespace brindo
