/*
 * Assembles the game scene: a camera, a context with a world under it, and either the merge board
 * or the dice tray, chosen by GameDefine::GAME_MODE. Both branches end in a GameMasterInstaller,
 * so the later steps need not know which mode is running. The installers are added first, then the
 * context runs, and only then are objects taken from its container. That is why the board is built
 * in two steps, BuildBoard before the run and ConnectBoard after it.
 */
#include "screens/GameScene.h"

#include "apphelpers/Palette.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/DiceTray.h"
#include "game/EffectParticlePool.h"
#include "game/GameMasterController.h"
#include "game/merge/MergeMatchController.h"
#include "game/merge/MergeTable.h"
#include "game/merge/MergeToMaxNumberFloaterController.h"
#include "game/merge/NumberBlockController.h"
#include "game/rules/GameDefine.h"
#include "apphelpers/MMVibrationHelper.h"
#include "navigation/InitSceneController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/GameMasterInstaller.h"
#include "screens/GamePrefabPoolInstaller.h"
#include "screens/GameSceneController.h"
#include "screens/GameSettingsInstaller.h"
#include "screens/StatusBarController.h"

#include <memory>
#include <optional>

namespace brindo {
namespace {

// Seconds between two published values of the match clock.
constexpr float CLOCK_PERIOD = 0.01f;

// The camera is created without a parent, so it stands beside the context's root rather than under
// it.
void CreateGameCamera()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
}

// The dice tray and its match; the roll button is built here with the tray
// and the game page takes it into its own layout.
std::shared_ptr<GameMasterInstaller> BuildDice(Transform& root, Transform& world)
{
    // The tray spans two hierarchies: its world part goes under the world object, its screen part
    // under this canvas.
    GameObject& canvas = UIFactory::CreateCanvas("DiceTrayCanvas");
    canvas.transform().SetParent(&root, false);
    RectTransform& screen = UIFactory::CreateRect("Screen", canvas.transform());
    screen.Stretch();
    DiceTray tray = DiceTray::Build(world, screen);
    const DiceTray::Match match = tray.BuildMatch(root);
    return std::make_shared<GameMasterInstaller>(match.gameMasterController, match.diceMatchController);
}

// The block-merge board; its pools and the score display come from the
// scene's container once it runs (Connect).
MergeTable BuildBoard(Transform& root, Transform& world)
{
    // The controllers reached through the table are references, which is why a const table can
    // still be wired here and why the pointers stay valid when the table is returned by value.
    const MergeTable table = MergeTable::Build(world);
    auto& gameMaster = GameObject::Create("GameMaster", &root).AddComponent<GameMasterController>();
    // The driver and the board point at each other: the driver runs the match through gameMode,
    // and the number blocks reach the driver through gameMasterController. Build reads that second
    // pointer for the installer, so it must be set before this function returns.
    gameMaster.gameMode = &table.mergeMatchController;
    table.numberBlockController.gameMasterController = &gameMaster;
    return table;
}

// Call this only after the context has run, because the pools are resolved from its container. The
// vibration helper is looked up with TryResolve, so it may be unbound, while the four pools are
// required.
void ConnectBoard(const MergeTable& table, DiContainer& container)
{
    table.Connect(GamePrefabPoolInstaller::BoardPools(container), container.TryResolve<MMVibrationHelper>());
    // The status bar binds its score display when the game page is made, after the scene.
    auto scoreTarget = [&container] {
        // The lookup is repeated on each call instead of being stored, so a score display bound
        // later is still found. A missing binding and a transform that is not a RectTransform both
        // give null here and fall back to the zero vector. The container is captured by reference
        // and must outlive both users of this function.
        const auto* score = dynamic_cast<const RectTransform*>(
            container.TryResolve<Transform>(StatusBarController::SCORE_TRANSFORM_ID));
        return score != nullptr ? MergeTable::WorldPointOf(*score) : Vector3{};
    };
    table.numberBlockController.scoreTransform = scoreTarget;
    table.mergeToMaxNumberFloater.scoreTransform = scoreTarget;
}

} // namespace

void GameScene::Build()
{
    CreateGameCamera();
    SceneContext& context = SceneContext::Create(NAME);
    Transform& root = context.transform();
    GameObject& world = GameObject::Create("World", &root);

    // Stays empty in dice mode, so testing it after the run tells whether there is a board to
    // connect.
    std::optional<MergeTable> board;
    std::shared_ptr<GameMasterInstaller> match;
    if (GameDefine::GAME_MODE == eGameMode::BlockMerge) {
        board.emplace(BuildBoard(root, world.transform()));
        match = std::make_shared<GameMasterInstaller>(*board->numberBlockController.gameMasterController,
                                                      board->mergeMatchController);
    } else {
        match = BuildDice(root, world.transform());
    }

    GameObject& controllerObject = GameObject::Create("GameSceneController");
    auto& controller = controllerObject.AddComponent<GameSceneController>();
    controllerObject.AddComponent<InitSceneController>();
    auto settings = std::make_shared<GameSettingsInstaller>();
    // A period of 0.01 gives at most 100 clock values per second. It has to be set before the run,
    // when the settings are bound.
    settings->gameMaster.playTimeUpdateIntervalSeconds = CLOCK_PERIOD;
    context.AddInstaller(controller);
    context.AddInstaller(settings);
    context.AddInstaller(match);
    context.AddInstaller(std::make_shared<GamePrefabPoolInstaller>());
    // Bindings exist only from here on, so every Resolve has to come after this call.
    context.Run();

    DiContainer& container = context.Container();
    if (board) ConnectBoard(*board, container);
    // The spawner keeps a reference to the pool, so the pool must live as long as the match driver
    // may call it. Taking the driver from the container makes this step the same for both modes.
    auto& touchEffects = container.Resolve<EffectParticlePool>(EffectParticlePool::TOUCH_EFFECT_POOL_ID);
    container.Resolve<GameMasterController>().SetTouchEffectSpawner(
        [&touchEffects](Vector3 position) { touchEffects.Spawn(position); });
}

} // namespace brindo
