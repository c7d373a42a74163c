// SceneContext: the context of one scene. Its container's parent is the
// project container when a project context runs. A scene template builds
// its objects under the context's (inactive) object, adds the installers
// and calls Run:
//
//   SceneContext& context = SceneContext::Create("GameScene");
//   auto& controller = GameObject::Create("Controller", &context.transform())
//                          .AddComponent<GameSceneController>();
//   context.AddInstaller(controller);
//   context.AddInstaller(std::make_shared<GameSettingsInstaller>(settings));
//   context.Run();
#pragma once

#include "platform/di/Context.h"

#include <string>

namespace brindo {

class SceneContext : public Context {
public:
    // A new inactive root object of the active scene with a scene context.
    static SceneContext& Create(std::string name = "SceneContext");

protected:
    [[nodiscard]] DiContainer* ParentContainer() const override;
};

} // namespace brindo
