// Test support for the dice: a real table — physics world, game camera,
// interface canvas, the dice tray, the score sheet and a match driver —
// hosted by a small page that counts what the sheet asks of it.
#pragma once

#include "TestEngine.h"

#include "apphelpers/DataHelper.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/DiceTray.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/dice/IDiceGamePage.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDice.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/ScoreSheet.h"
#include "game/dice/SectionController.h"
#include "game/SkillzRandomHelper.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "platform/device/Application.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "storage/BundleSystem.h"
#include "util/Random.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace brindo::testing {

// Stands in for the game page. The pointers are empty at first, and the accessors dereference them
// unchecked, so the fixture fills them before it hands the page to the sheet. The counters let a
// test see that a call came without having a page on screen.
class DiceTablePage final : public IDiceGamePage {
public:
    GameMasterController* master = nullptr;
    SectionController* sheet = nullptr;
    RollButtonController* button = nullptr;
    int turnInfoChecks = 0;
    int yatzyAnimations = 0;

    GameMasterController& gameMasterController() override { return *master; }
    SectionController& sectionController() override { return *sheet; }
    RollButtonController& rollButtonController() override { return *button; }
    void CheckTurnInfo() override { ++turnInfoChecks; }
    void PlayYatzyAni(bool) override { ++yatzyAnimations; }
};

class DiceTableTest : public EngineTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    // Builds the table in the order its parts need: stored data, model, camera and canvas, tray
    // and sheet, then the master and the links between them. The seed fixes the engine's random
    // numbers, so a throw runs the same way each time.
    explicit DiceTableTest(unsigned randomSeed = 1234)
    {
        Random::InitState(randomSeed);
        std::filesystem::remove_all(dataFolder);
        Application::SetDataDirectory(dataFolder.string());
        BundleSystem::Instance().Clear();
        BundleSystem::Instance().Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
        BundleSystem::Instance().Load();
        DataHelper::Init();
        // Shared by the whole program, so a developer face left by another test would change the
        // first roll here.
        DataHelper::cheatYatzyNumber = 0;
        gameViewModel.Initialize();

        GameObject& cameraObject = GameObject::Create("GameCamera");
        // The tag marks this camera as the one for the game's world.
        cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
        camera = &cameraObject.AddComponent<Camera>();
        GameObject& canvas = UIFactory::CreateCanvas("Canvas");
        auto& ui = static_cast<RectTransform&>(canvas.transform());
        GameObject& world = GameObject::Create("World");
        tray.emplace(DiceTray::Build(world.transform(), ui));
        sheet = &ScoreSheet::Build(ui, nullptr);

        GameObject& masterObject = GameObject::Create("GameMaster");
        master = &masterObject.AddComponent<GameMasterController>();
        master->Construct({}, timeManager, nullptr, gameViewModel);
        dice = &masterObject.AddComponent<DiceMatchController>();
        // The match driver and the page get their links before Init and NewGame, which may already
        // use them.
        dice->finalDiceController = &keptRow();
        dice->rollDiceController = &roller();
        dice->gamePageController = &page;
        master->gameMode = dice;
        page.master = master;
        page.sheet = sheet;
        page.button = &button();
        sheet->Init(page);
        button().Init();
        master->NewGame();
        button().SetActive(true);
        // Half a second for the button to fade in. A press during the fade is ignored, so without
        // this wait the first roll of a test would be lost.
        Frames(30, FRAME);
    }

    ~DiceTableTest() override
    {
        // The message broker outlives the test, so the model has to stop listening before it goes.
        // Otherwise scores of the next test would still be sent to it.
        gameViewModel.Dispose();
        BundleSystem::Instance().Clear();
        std::filesystem::remove_all(dataFolder);
    }

    RollDiceController& roller() { return tray->rollDiceController; }
    FinalDiceController& keptRow() { return tray->finalDiceController; }
    RollButtonController& button() { return tray->rollButtonController; }
    // The index counts slots from 0 to 4, left to right.
    FinalDice& kept(int index) { return *keptRow().finalDiceList()[static_cast<std::size_t>(index)]; }

    // An empty slot counts as 0, so a cleared row reads as five zeros.
    std::vector<int> KeptFaces()
    {
        std::vector<int> faces;
        for (const FinalDice* dice : keptRow().finalDiceList()) faces.push_back(dice->GetDiceDotCount());
        return faces;
    }

    // The draws a fresh copy of the turn's stream gives for `count` dice.
    static std::vector<int> StreamDraws(int turn, int count, int skip = 0)
    {
        // Starts again from the stream's seed, so looking ahead never moves the stream that the
        // game draws from. After a first roll of five dice, a count of 3 with a skip of 5 gives
        // the sixth, seventh and eighth draws.
        SubRandom copy(SkillzRandomHelper::GetNRandom(std::to_string(turn)).seed());
        for (int i = 0; i < skip; ++i) (void)copy.Range(1, 7);
        std::vector<int> faces;
        for (int i = 0; i < count; ++i) faces.push_back(copy.Range(1, 7));
        return faces;
    }

    // The overlay object over the button is what blocks it, so its active state is the answer.
    [[nodiscard]] bool IsBlocked() { return button().blindObj->activeSelf(); }

    // Runs frames until no roll is in progress (or the limit in seconds passes).
    void FinishRoll(double limit = 5)
    {
        // Returns at once when no roll runs. Reaching the limit is not reported, so a caller that
        // needs a finished roll has to check its result.
        for (double waited = 0; waited < limit && !roller().isLastRollMoveComplete; waited += FRAME) Frames(1, FRAME);
    }

    void PressRoll()
    {
        // Calls the button's handler directly, so its refusals still apply, for example under the
        // overlay or during a fade.
        button().OnClock_Roll();
        FinishRoll();
    }

    // A press over the world point in one frame and the release in the next.
    void TapAt(Vector3 world)
    {
        // Input takes screen points, so the world point goes through the camera first. The frame
        // between press and release lets the game see them as two events.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        engine.input().Press(0, {screen.x, screen.y});
        Frames(1, FRAME);
        engine.input().Release(0, {screen.x, screen.y});
        Frames(1, FRAME);
    }
    void Tap(FinalDice& dice) { TapAt(dice.transform().position()); }

    // Ready before the constructor's body runs, which needs it straight away. The process id keeps
    // test programs running side by side apart.
    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / ("brindo-dice-" + std::to_string(::getpid()));
    // Gravity is zero, so it pulls no die across the table.
    PhysicsWorld physics{PhysicsSettings{.gravity = {0, 0}}};
    TimeManager timeManager;
    GameViewModel gameViewModel;
    DiceTablePage page;
    Camera* camera = nullptr;
    // Optional because the tray is built from the world and the canvas, which do not exist until
    // the constructor's body has made them.
    std::optional<DiceTray> tray;
    SectionController* sheet = nullptr;
    GameMasterController* master = nullptr;
    DiceMatchController* dice = nullptr;
};

} // namespace brindo::testing
