// ToggleGroup: radio buttons. At most one of its toggles is on, and without
// allowSwitchOff exactly one (the first registered when none is).
#pragma once

#include "platform/ui/UIBehaviour.h"

#include <vector>

namespace brindo {

class Toggle;

class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off. Throws std::invalid_argument for a toggle not in the group.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    [[nodiscard]] bool AnyTogglesOn() const;
    // The toggles that are on, in registration order.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    [[nodiscard]] Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Turns the first toggle on when none may be off, and every toggle but the first off when several are on.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;

private:
    [[nodiscard]] std::vector<Toggle*> Toggles() const;

    std::vector<Handle<Toggle>> _toggles;
};

} // namespace brindo
