// GameScenes: the objects each scene of the road starts with.
#include "screens/GameScenes.h"

#include "apphelpers/Palette.h"
#include "navigation/NavigationHelper.h"
#include "navigation/SceneController.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "screens/EntryPointLoader.h"
#include "screens/EntryPointSceneController.h"
#include "screens/GameScene.h"
#include "screens/NavigatorLayout.h"
#include "screens/TitleSceneController.h"
#include "tournament/SkillzProgressionScene.h"

namespace brindo {
namespace {

using RoadScene = NavigationHelper::Scene;

// Serves the boot scene and the navigated scenes built below, and is the whole content of the
// Blank scene.
void CreateCamera()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
}

// Controller must be both a component and an installer, since it is added to an object and then
// handed to the context. The name labels the context and, with a suffix, the controller's object:
// "Title" gives "TitleSceneController". The controller has to be added before Run, or its bindings
// would not take part.
template <typename Controller>
void BuildNavigatedScene(const char* name)
{
    CreateCamera();
    SceneContext& context = SceneContext::Create(name);
    auto& controller = GameObject::Create(std::string(name) + "SceneController").AddComponent<Controller>();
    context.AddInstaller(controller);
    context.Run();
}

// This scene has no context and no scene controller; the loader component carries on from here.
void BuildBoot()
{
    CreateCamera();
    GameObject::Create("EntryPointLoader").AddComponent<EntryPointLoader>();
}

} // namespace

// Only stores a builder under each name; no scene object is created until a builder is called.
// Apart from the boot and bootstrap scenes, the keys come from NavigationHelper::ToName, the same
// source IsNavigated compares with. The literals passed to BuildNavigatedScene name objects and
// play no part in the lookup.
void GameScenes::Register(SceneManager& scenes)
{
    scenes.Register(BOOT, &BuildBoot);
    scenes.Register(SceneController::BOOTSTRAP_SCENE, [] { NavigatorLayout::Build(); });
    scenes.Register(NavigationHelper::ToName(RoadScene::EntryPoint),
                    [] { BuildNavigatedScene<EntryPointSceneController>("EntryPoint"); });
    scenes.Register(NavigationHelper::ToName(RoadScene::Title), [] { BuildNavigatedScene<TitleSceneController>("Title"); });
    scenes.Register(NavigationHelper::ToName(RoadScene::Blank), &CreateCamera);
    scenes.Register(NavigationHelper::ToName(RoadScene::Game), &GameScene::Build);
    scenes.Register(NavigationHelper::ToName(RoadScene::SkillzProgression), &SkillzProgressionScene::Build);
}

// A new Scene value needs an entry in this list as well as in Register, otherwise it can be loaded
// but is reported as not navigated. BOOT and BOOTSTRAP_SCENE are not listed, and an unknown name
// gives false.
bool GameScenes::IsNavigated(const std::string& sceneName)
{
    for (RoadScene scene : {RoadScene::EntryPoint, RoadScene::Title, RoadScene::Blank, RoadScene::Game, RoadScene::SkillzProgression}) {
        if (NavigationHelper::ToName(scene) == sceneName) return true;
    }
    return false;
}

} // namespace brindo
