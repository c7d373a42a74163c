// ChangeColorByToggleValue: colours the graphic on its own object by the
// value of a toggle elsewhere, from the start and on every change.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace brindo {

class Toggle;

class ChangeColorByToggleValue : public Component {
public:
    Handle<Toggle> targetToggle;
    Color isOnColor = Color::White();
    Color isOffColor = Color::White();

    void Start() override;

private:
    void Apply(bool isOn);
};

} // namespace brindo
