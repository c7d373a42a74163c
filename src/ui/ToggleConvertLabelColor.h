// ToggleConvertLabelColor: colours a graphic (a toggle's label, say) by the
// value of the toggle on its object, from the start and on every change.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

namespace brindo {

class Graphic;

class ToggleConvertLabelColor : public Component {
public:
    Handle<Graphic> targetGraphic;
    Color isOnColor = Color::White();
    Color isOffColor = Color::White();

    void Start() override;

private:
    void Apply(bool isOn);
};

} // namespace brindo
