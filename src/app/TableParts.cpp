/*
 * Builds the pieces a development table is put together from. Order matters in two places: the
 * haptics helper has to exist before the installer that takes a reference to it, and the screen
 * before the status line placed on it. The camera stands apart and is found by its tag.
 */
#include "app/TableParts.h"

#include "apphelpers/MMVibrationHelper.h"
#include "apphelpers/MMVibrationPatternSet.h"
#include "apphelpers/Palette.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "platform/core/AssetPaths.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <memory>

namespace brindo {
namespace {
constexpr float STATUS_HEIGHT = 110;
}

void TableInstaller::InstallBindings()
{
    DiContainer& container = Container();
    container.Bind<GameMasterController::Settings>().FromValue({});
    container.Bind<TimeManager>().AsSingle();
    container.Bind<GameViewModel, IInitializable, IDisposable>().AsSingle();
    // The helper is a component already living in the scene, so the container is given that
    // instance; it has to outlive its use through the container.
    container.Bind<MMVibrationHelper>().FromInstance(_haptics);
}

void CreateTableCamera()
{
    GameObject& cameraObject = GameObject::Create("GameCamera");
    // ScriptRunner looks the camera up by this tag; without it, scripted taps on objects outside
    // the UI have no screen point.
    cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
    cameraObject.AddComponent<Camera>().backgroundColor = Palette::CREAM;
}

MMVibrationHelper& CreateTableHaptics(Transform& root)
{
    auto& haptics = GameObject::Create("Haptics", &root).AddComponent<MMVibrationHelper>();
    // Construct is called by hand, before the helper is handed to anyone, to give it the patterns
    // loaded from the assets.
    haptics.Construct(std::make_shared<const MMVibrationPatternSet>(MMVibrationPatternSet::Load(AssetsRoot() / "haptics")));
    return haptics;
}

RectTransform& CreateTableScreen(Transform& root)
{
    GameObject& canvas = UIFactory::CreateCanvas("GameCanvas", 0);
    canvas.transform().SetParent(&root, false);
    RectTransform& screen = UIFactory::CreateRect("Screen", canvas.transform());
    screen.Stretch();
    return screen;
}

Text& CreateTableStatusLine(RectTransform& screen)
{
    Image& bar = UIFactory::CreateImage("StatusBar", screen, Sprites::Load("UI/score_panel"));
    bar.type = ImageType::Sliced;
    // The plate is 100 high (STATUS_HEIGHT less 10) and sits 6 below the top edge.
    bar.rectTransform().Place({0.5f, 1}, {1040, STATUS_HEIGHT - 10}, {0, -6});
    Text& status = UIFactory::CreateText("Status", bar.rectTransform(), "", 44);
    status.color = Color::White();
    status.alignment = TextAnchor::MiddleCenter;
    status.rectTransform().Stretch();
    return status;
}

} // namespace brindo
