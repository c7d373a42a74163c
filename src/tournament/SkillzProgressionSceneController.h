// SkillzProgressionSceneController: the progression scene; its root page is
// the progression page. Opened directly (not through a scene change) it
// opens that page itself once the scene has started.
#pragma once

#include "navigation/SceneController.h"

namespace brindo {

class SkillzProgressionSceneController : public SceneController {
public:
    Task<> InitializeAsync(Parameters* parameters) override;
    void FinishTransition() override;
    std::optional<Configuration> GetRootViewConfiguration() override;

private:
    bool _initialized = false;
    bool _openedDirectly = false;
};

} // namespace brindo
