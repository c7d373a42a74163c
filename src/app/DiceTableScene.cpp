/*
 * Builds the objects of the dice table and connects them. The screen parts, the sheet and the dice
 * tray are created first, then the installers run, and only then are the touch effects and the
 * page hooked up, since these need what the earlier steps made. Build() itself does not start the
 * match; DiceTablePage::Start() does.
 */
#include "app/DiceTableScene.h"

#include "apphelpers/Palette.h"
#include "app/DiceTablePage.h"
#include "app/TableParts.h"
#include "apphelpers/MMVibrationHelper.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/DiceTray.h"
#include "game/EffectParticlePool.h"
#include "game/GameMasterController.h"
#include "game/dice/ScoreSheet.h"
#include "platform/di/DiContainer.h"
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

// How far the sheet area is moved up, in the units of the screen's layout.
constexpr float SHEET_RAISE = 160;

// The touch effects the match driver shows under new touches.
class TouchEffectInstaller final : public Installer {
public:
    void InstallBindings() override { EffectParticlePool::BindTouchEffectPool(Container()); }
};

} // namespace

void DiceTableScene::Build()
{
    CreateTableCamera();
    SceneContext& context = SceneContext::Create(NAME);
    Transform& root = context.transform();

    MMVibrationHelper& haptics = CreateTableHaptics(root);
    RectTransform& screen = CreateTableScreen(root);
    // The canvas is the parent of the screen rectangle; the page component is added to it at the
    // end.
    GameObject& canvas = screen.parent()->gameObject();
    Text& status = CreateTableStatusLine(screen);
    // The sheet keeps a band at its top for a game page's status bar; the
    // table's status line is slimmer, so the sheet moves up into the band.
    RectTransform& sheetArea = UIFactory::CreateRect("SheetArea", screen);
    sheetArea.Stretch({0, 0}, {0, -SHEET_RAISE});
    SectionController& sheet = ScoreSheet::Build(sheetArea, &status.transform());

    GameObject& world = GameObject::Create("World", &root);
    DiceTray tray = DiceTray::Build(world.transform(), screen);

    // Starts empty: the page hides it together with the button in Start(), then fills and shows it
    // in ShowResult().
    Text& result = UIFactory::CreateText("Result", screen, "", 64);
    result.color = Palette::INK;
    result.alignment = TextAnchor::MiddleCenter;
    result.rectTransform().Place({0.5f, 0.5f}, {900, 220}, {0, -80});
    Button& newMatch = UIFactory::CreateButton("NewMatchButton", screen, "New match", Sprites::Load("UI/btn_primary"));
    newMatch.rectTransform().Place({0.5f, 0.5f}, {420, 120}, {0, -260});

    const DiceTray::Match match = tray.BuildMatch(root);
    GameMasterController& gameMaster = match.gameMasterController;
    DiceMatchController& dice = match.diceMatchController;

    // Both installers have to be added before Run(), as the Resolve() below asks for the pool that
    // TouchEffectInstaller binds.
    context.AddInstaller(std::make_shared<TableInstaller>(haptics));
    context.AddInstaller(std::make_shared<TouchEffectInstaller>());
    context.Run();

    auto& touchEffects = context.Container().Resolve<EffectParticlePool>(EffectParticlePool::TOUCH_EFFECT_POOL_ID);
    // touchEffects is itself a reference, so the capture refers to the pool and not to a local
    // that ends with Build(). The pool must live as long as the spawner can be called.
    gameMaster.SetTouchEffectSpawner([&touchEffects](Vector3 position) { touchEffects.Spawn(position); });
    canvas.AddComponent<DiceTablePage>().Construct(
        {gameMaster, dice, sheet, tray.rollButtonController, status, result, newMatch});
}

} // namespace brindo
