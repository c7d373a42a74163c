// EntryPointLoader: the boot scene's one component. When it starts it
// changes to the entry-point scene with a fade.
#pragma once

#include "navigation/NavigationHelper.h"
#include "platform/engine/Component.h"

namespace brindo {

class EntryPointLoader : public Component {
public:
    NavigationHelper::Scene entryPointScene = NavigationHelper::Scene::EntryPoint;

    void Start() override;
};

} // namespace brindo
