// GameSceneController: the game scene's hook for the navigator. Its root
// page is the game page, shown without a transition; while its bindings are
// installed its container becomes the one views are made through, and it
// binds itself and the navigator's view camera ("UICamera"). It starts the in-game
// music. Opened directly (not through a scene change), it pushes the page
// itself once the scene has started.
#pragma once

#include "navigation/SceneController.h"

namespace brindo {

class GameSceneController : public SceneController {
public:
    static constexpr const char* UI_CAMERA_ID = "UICamera";

    void InstallBindings() override;
    Task<> InitializeAsync(Parameters* parameters) override;
    void FinishTransition() override;
    std::optional<Configuration> GetRootViewConfiguration() override;

private:
    bool _initialized = false;
    bool _openedDirectly = false;
    bool _finished = false;
};

} // namespace brindo
