/*
 * Keeps a list of toggles and holds them to the radio-button rule. A toggle that goes on calls
 * NotifyToggleOn, which switches the others off through their own setters, and those call back
 * into the group to ask whether off is allowed. EnsureValidState repairs the state at start and on
 * enabling. The list holds handles, so destroyed toggles drop out when Toggles() resolves them.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"

#include <algorithm>
#include <stdexcept>

namespace brindo {

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> toggles;
    for (const Handle<Toggle>& handle : _toggles) {
        if (Toggle* toggle = handle.Get()) toggles.push_back(toggle);
    }
    return toggles;
}

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    // Registering twice keeps one entry and its place, which matters because the order decides
    // which toggle EnsureValidState favours.
    if (std::find(_toggles.begin(), _toggles.end(), Handle<Toggle>(toggle)) == _toggles.end()) {
        _toggles.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, Handle<Toggle>(toggle)); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback)
{
    if (std::find(_toggles.begin(), _toggles.end(), Handle<Toggle>(toggle)) == _toggles.end()) {
        throw std::invalid_argument("Toggle " + toggle.name() + " is not part of ToggleGroup " + name());
    }
    // The caller must already be on: each other toggle's Set looks for one that is on, and would
    // switch itself back on if it found none.
    for (Toggle* other : Toggles()) {
        if (other == &toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    const std::vector<Toggle*> toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* toggle) { return toggle->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> active = Toggles();
    std::erase_if(active, [](const Toggle* toggle) { return !toggle->isOn(); });
    return active;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    const std::vector<Toggle*> active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback)
{
    const bool allowed = allowSwitchOff;
    // Without this the last toggle still on would turn itself back on in Set; the group's own
    // setting returns after the loop.
    allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    const std::vector<Toggle*> toggles = Toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(*toggles.front());
    }
    const std::vector<Toggle*> active = ActiveToggles();
    // Starts at 1 so the earliest registered stays on: with the second, third and fifth on, the
    // third and fifth go off.
    for (std::size_t i = 1; i < active.size(); ++i) active[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() { EnsureValidState(); }

} // namespace brindo
