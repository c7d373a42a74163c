// ToggleGroupConvertLabelColor: for each of its toggles, colours that
// toggle's target graphic on every change of its value.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

#include <vector>

namespace brindo {

class Toggle;

class ToggleGroupConvertLabelColor : public Component {
public:
    std::vector<Handle<Toggle>> toggle;
    Color onColor = Color::White();
    Color offColor = Color::White();

    void Start() override;
};

} // namespace brindo
