#include "ui/ToggleTwoButtonType.h"

#include "platform/ui/Text.h"
#include "ui/ToggleBinding.h"

namespace brindo {

void ToggleTwoButtonType::Start()
{
    if (Toggle* left = _leftToggle.Get()) ListenToToggle(*left, *this, &ToggleTwoButtonType::OnLeftChanged);
    if (Toggle* right = _rightToggle.Get()) ListenToToggle(*right, *this, &ToggleTwoButtonType::OnRightChanged);
}

void ToggleTwoButtonType::OnDestroy()
{
    _left.stream.OnCompleted();
    _right.stream.OnCompleted();
}

void ToggleTwoButtonType::SetState(ToggleSide side)
{
    const bool left = side == ToggleSide::left;
    Colour(_leftToggleLabel.Get(), left);
    Colour(_rightToggleLabel.Get(), !left);
    Toggle* chosen = (left ? _leftToggle : _rightToggle).Get();
    Toggle* other = (left ? _rightToggle : _leftToggle).Get();
    if (chosen != nullptr) chosen->SetIsOn(true);
    if (other != nullptr) other->SetIsOn(false);
}

void ToggleTwoButtonType::Changed(Side& side, Text* label, bool isOn)
{
    if (side.last == isOn) return;
    side.last = isOn;
    Colour(label, isOn);
    side.stream.OnNext(isOn);
}

void ToggleTwoButtonType::Colour(Text* label, bool selected) const
{
    if (label != nullptr) label->color = selected ? _selectTextColor : _deselectTextColor;
}

} // namespace brindo
