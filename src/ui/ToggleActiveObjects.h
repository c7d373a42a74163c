// ToggleActiveObjects: shows one set of objects while the toggle on its
// object is off and another while it is on, from the start and on every change.
#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace brindo {

class ToggleActiveObjects : public Component {
public:
    std::vector<Handle<GameObject>> activeObjAtIsOff;
    std::vector<Handle<GameObject>> activeObjAtIsOn;

    void Start() override;
    // Shows the objects for this value, whatever the toggle says.
    void ManuallyActive(bool isOn);
};

} // namespace brindo
