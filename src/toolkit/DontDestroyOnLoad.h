// DontDestroyOnLoad: a component that keeps its object's hierarchy alive
// across scene loads from the moment the object starts.
#pragma once

#include "platform/engine/Component.h"

namespace brindo {

class DontDestroyOnLoad : public Component {
public:
    void Start() override;
};

} // namespace brindo
