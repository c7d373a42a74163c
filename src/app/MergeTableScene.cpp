/*
 * Assembles a playable board in code: camera, screen texts and result card, then the board and its
 * match driver, then the container that supplies the pools. The order matters: the installers go
 * in before Run, the pools are resolved after it, and the page that starts the match is added
 * last, once everything it uses is wired.
 */
#include "app/MergeTableScene.h"

#include "app/MergeTablePage.h"
#include "app/TableParts.h"
#include "apphelpers/MMVibrationHelper.h"
#include "apphelpers/Palette.h"
#include "game/EffectParticlePool.h"
#include "game/GameMasterController.h"
#include "game/merge/MergeMatchController.h"
#include "game/merge/MergeToMaxNumberFloaterController.h"
#include "game/merge/MergeTable.h"
#include "game/merge/NumberBlockController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/GamePrefabPoolInstaller.h"

#include <memory>

namespace brindo {
void MergeTableScene::Build()
{
    CreateTableCamera();
    SceneContext& context = SceneContext::Create(NAME);
    Transform& root = context.transform();

    MMVibrationHelper& haptics = CreateTableHaptics(root);
    RectTransform& screen = CreateTableScreen(root);
    GameObject& canvas = screen.parent()->gameObject();
    Text& status = CreateTableStatusLine(screen);
    // The result card over the board; the page shows it when the match ends.
    Image& card = UIFactory::CreateImage("ResultCard", screen, Sprites::Load("UI/panel"));
    card.type = ImageType::Sliced;
    card.rectTransform().Place({0.5f, 0.5f}, {900, 620}, {0, -120});
    Text& result = UIFactory::CreateText("Result", card.rectTransform(), "", 64);
    result.color = Palette::INK;
    result.alignment = TextAnchor::MiddleCenter;
    result.rectTransform().Place({0.5f, 0.5f}, {820, 240}, {0, 100});
    Button& newMatch =
        UIFactory::CreateButton("NewMatchButton", card.rectTransform(), "New match", Sprites::Load("UI/btn_primary"));
    newMatch.rectTransform().Place({0.5f, 0.5f}, {420, 140}, {0, -150});

    GameObject& world = GameObject::Create("World", &root);
    // Only a local set of references: the objects they lead to are what the driver goes on using
    // after Build returns.
    const MergeTable table = MergeTable::Build(world.transform());
    auto& gameMaster = GameObject::Create("GameMaster", &root).AddComponent<GameMasterController>();
    gameMaster.gameMode = &table.mergeMatchController;

    context.AddInstaller(std::make_shared<TableInstaller>(haptics));
    context.AddInstaller(std::make_shared<GamePrefabPoolInstaller>());
    context.Run();

    DiContainer& container = context.Container();
    // Has to follow Run, since the pools come from an installer's bindings.
    table.Connect(GamePrefabPoolInstaller::BoardPools(container), &haptics);
    // A function rather than a fixed point, so the place is worked out at each call and follows
    // the status line if the layout changes. It holds a reference, so the text must outlive the
    // block controller's use of it.
    table.numberBlockController.scoreTransform = [&status] { return MergeTable::WorldPointOf(status.rectTransform()); };
    table.mergeToMaxNumberFloater.scoreTransform = table.numberBlockController.scoreTransform;
    auto& touchEffects = container.Resolve<EffectParticlePool>(EffectParticlePool::TOUCH_EFFECT_POOL_ID);
    // The pool is captured by reference and must live as long as the driver may call this.
    gameMaster.SetTouchEffectSpawner([&touchEffects](Vector3 position) { touchEffects.Spawn(position); });
    canvas.AddComponent<MergeTablePage>().Construct({gameMaster, status, result, newMatch});
}

} // namespace brindo
