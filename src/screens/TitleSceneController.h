// TitleSceneController: the title scene; its root page is the title page
// and it plays the title music.
#pragma once

#include "navigation/SceneController.h"

namespace brindo {

class TitleSceneController : public SceneController {
public:
    void Start() override;
    std::optional<Configuration> GetRootViewConfiguration() override;
};

} // namespace brindo
