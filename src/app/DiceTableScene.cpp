#include "app/DiceTableScene.h"

#include "apphelpers/Palette.h"
#include "app/DiceTablePage.h"
#include "apphelpers/MMVibrationHelper.h"
#include "apphelpers/MMVibrationPatternSet.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/DiceTray.h"
#include "game/EffectParticlePool.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/dice/ScoreSheet.h"
#include "game/TimeManager.h"
#include "platform/core/AssetPaths.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <memory>

namespace brindo {
namespace {

constexpr float STATUS_HEIGHT = 110;
constexpr float SHEET_RAISE = 160;

// The bindings of one match: the clock, the score model, the touch effects and haptics.
class DiceTableInstaller final : public Installer {
public:
    explicit DiceTableInstaller(MMVibrationHelper& haptics) : _haptics(haptics) {}

    void InstallBindings() override
    {
        DiContainer& container = Container();
        container.Bind<GameMasterController::Settings>().FromValue({});
        container.Bind<TimeManager>().AsSingle();
        container.Bind<GameViewModel, IInitializable, IDisposable>().AsSingle();
        container.Bind<MMVibrationHelper>().FromInstance(_haptics);
        EffectParticlePool::BindTouchEffectPool(container);
    }

private:
    MMVibrationHelper& _haptics;
};

void CreateGameCamera()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
}

Text& CreateStatusLine(RectTransform& screen)
{
    Image& bar = UIFactory::CreateImage("StatusBar", screen, Sprites::Load("UI/score_panel"));
    bar.type = ImageType::Sliced;
    bar.rectTransform().Place({0.5f, 1}, {1040, STATUS_HEIGHT - 10}, {0, -6});
    Text& status = UIFactory::CreateText("Status", bar.rectTransform(), "", 44);
    status.color = Color::White();
    status.alignment = TextAnchor::MiddleCenter;
    status.rectTransform().Stretch();
    return status;
}

} // namespace

void DiceTableScene::Build()
{
    CreateGameCamera();
    SceneContext& context = SceneContext::Create(NAME);
    Transform& root = context.transform();

    auto& haptics = GameObject::Create("Haptics", &root).AddComponent<MMVibrationHelper>();
    haptics.Construct(std::make_shared<const MMVibrationPatternSet>(MMVibrationPatternSet::Load(AssetsRoot() / "haptics")));

    GameObject& canvas = UIFactory::CreateCanvas("GameCanvas", 0);
    canvas.transform().SetParent(&root, false);
    RectTransform& screen = UIFactory::CreateRect("Screen", canvas.transform());
    screen.Stretch();
    Text& status = CreateStatusLine(screen);
    // The sheet keeps a band at its top for a game page's status bar; the
    // table's status line is slimmer, so the sheet moves up into the band.
    RectTransform& sheetArea = UIFactory::CreateRect("SheetArea", screen);
    sheetArea.Stretch({0, 0}, {0, -SHEET_RAISE});
    SectionController& sheet = ScoreSheet::Build(sheetArea, &status.transform());

    GameObject& world = GameObject::Create("World", &root);
    DiceTray tray = DiceTray::Build(world.transform(), screen);

    Text& result = UIFactory::CreateText("Result", screen, "", 64);
    result.color = Palette::INK;
    result.alignment = TextAnchor::MiddleCenter;
    result.rectTransform().Place({0.5f, 0.5f}, {900, 220}, {0, -80});
    Button& newMatch = UIFactory::CreateButton("NewMatchButton", screen, "New match", Sprites::Load("UI/btn_primary"));
    newMatch.rectTransform().Place({0.5f, 0.5f}, {420, 120}, {0, -260});

    const DiceTray::Match match = tray.BuildMatch(root);
    GameMasterController& gameMaster = match.gameMasterController;
    DiceMatchController& dice = match.diceMatchController;

    context.AddInstaller(std::make_shared<DiceTableInstaller>(haptics));
    context.Run();

    auto& touchEffects = context.Container().Resolve<EffectParticlePool>(EffectParticlePool::TOUCH_EFFECT_POOL_ID);
    gameMaster.SetTouchEffectSpawner([&touchEffects](Vector3 position) { touchEffects.Spawn(position); });
    canvas.AddComponent<DiceTablePage>().Construct(
        {gameMaster, dice, sheet, tray.rollButtonController, status, result, newMatch});
}

} // namespace brindo
