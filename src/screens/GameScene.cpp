#include "screens/GameScene.h"

#include "apphelpers/Palette.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/DiceTray.h"
#include "game/EffectParticlePool.h"
#include "game/GameMasterController.h"
#include "navigation/InitSceneController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/GameMasterInstaller.h"
#include "screens/GameSceneController.h"
#include "screens/GameSettingsInstaller.h"

#include <memory>

namespace brindo {
namespace {

// Seconds between two published values of the match clock.
constexpr float CLOCK_PERIOD = 0.01f;

void CreateGameCamera()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
}

} // namespace

void GameScene::Build()
{
    CreateGameCamera();
    SceneContext& context = SceneContext::Create(NAME);
    Transform& root = context.transform();

    GameObject& world = GameObject::Create("World", &root);
    // The roll button is built here with the tray; the game page takes it into its own layout.
    GameObject& canvas = UIFactory::CreateCanvas("DiceTrayCanvas");
    canvas.transform().SetParent(&root, false);
    RectTransform& screen = UIFactory::CreateRect("Screen", canvas.transform());
    screen.Stretch();
    DiceTray tray = DiceTray::Build(world.transform(), screen);

    const DiceTray::Match match = tray.BuildMatch(root);
    GameMasterController& gameMaster = match.gameMasterController;
    DiceMatchController& dice = match.diceMatchController;

    GameObject& controllerObject = GameObject::Create("GameSceneController");
    auto& controller = controllerObject.AddComponent<GameSceneController>();
    controllerObject.AddComponent<InitSceneController>();
    auto settings = std::make_shared<GameSettingsInstaller>();
    settings->gameMaster.playTimeUpdateIntervalSeconds = CLOCK_PERIOD;
    context.AddInstaller(controller);
    context.AddInstaller(settings);
    context.AddInstaller(std::make_shared<GameMasterInstaller>(gameMaster, dice));
    context.Run();

    auto& touchEffects = context.Container().Resolve<EffectParticlePool>(EffectParticlePool::TOUCH_EFFECT_POOL_ID);
    gameMaster.SetTouchEffectSpawner([&touchEffects](Vector3 position) { touchEffects.Spawn(position); });
}

} // namespace brindo
