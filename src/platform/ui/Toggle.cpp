/*
 * Flips a value on click or submit and settles it with the toggle's group before listeners hear of
 * it. Clicks, submits and the public setters end in Set, which lets an active group overrule the
 * value, then starts the fade and raises the event. Enabling registers the toggle with the group
 * it remembers; disabling takes it off the group's list.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace brindo {

ToggleGroup* Toggle::group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group)
{
    SetToggleGroup(group, true);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember)
{
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    // OnDisable passes false, so _group survives and OnEnable can register with the same group
    // again.
    if (setMember) _group = group;
    if (group == nullptr || !isActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    if (_isOn) group->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify)
{
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* owner = _group.Get();
    if (owner != nullptr && owner->isActiveAndEnabled() && isActiveAndEnabled()) {
        // With allowSwitchOff false, switching off the last toggle that is on puts _isOn back to
        // true; it then differs from value, so line-up and fade run but no event is raised.
        if (_isOn || (!owner->AnyTogglesOn() && !owner->allowSwitchOff)) {
            _isOn = true;
            owner->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify && _isOn == value) onValueChanged.Invoke(_isOn);
}

void Toggle::PlayEffect(bool instant)
{
    if (Graphic* mark = graphic.Get()) mark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : FADE_SECONDS, true);
}

void Toggle::OnPointerClick(PointerEventData&) { InternalToggle(); }

void Toggle::OnSubmit() { InternalToggle(); }

void Toggle::InternalToggle()
{
    if (MayToggle()) SetIsOn(!_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    SetToggleGroup(_group.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable()
{
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* owner = _group.Get()) owner->EnsureValidState();
}

} // namespace brindo
