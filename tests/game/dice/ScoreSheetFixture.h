// Test support for the score sheet: the real sheet built on a canvas, a real
// match driver and score model, five real kept dice, and a small page that
// records what the sheet asks of it.
#pragma once

#include "TestEngine.h"

#include "apphelpers/DataHelper.h"
#include "game/dice/DiceMatchController.h"
#include "game/dice/FinalDice.h"
#include "game/dice/FinalDiceController.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/dice/IDiceGamePage.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/ScoreSheet.h"
#include "game/dice/SectionController.h"
#include "game/dice/SectionItem.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "platform/device/Application.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "storage/BundleSystem.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace brindo::testing {

// The pointers start out null and the accessors dereference them, so BuildSheet sets both before
// it hands the page to the sheet's Init.
class FakeGamePage final : public IDiceGamePage {
public:
    GameMasterController* master = nullptr;
    SectionController* sheet = nullptr;
    // The turn count each time the status bar was asked to show it.
    std::vector<int> shownTurns;
    int yatzyAnimations = 0;

    GameMasterController& gameMasterController() override { return *master; }
    SectionController& sectionController() override { return *sheet; }
    RollButtonController& rollButtonController() override
    {
        // Throwing makes an unexpected request for the roll button fail the test, where a dummy
        // button would let it pass unnoticed.
        throw std::logic_error("the score sheet does not use the roll button");
    }
    void CheckTurnInfo() override { shownTurns.push_back(DataHelper::turnCount); }
    // Counts starts of the animation: a call with false, which asks for it to stop, adds nothing.
    void PlayYatzyAni(bool play) override { yatzyAnimations += play ? 1 : 0; }
};

class ScoreSheetTest : public EngineTest {
protected:
    // The order matters: the data directory and the registered bundle come before Load, and the
    // match driver, dice and canvas exist before BuildSheet, which dereferences them and starts a
    // game.
    ScoreSheetTest()
    {
        // Clears whatever an earlier run that ended early may have left in a folder of the same
        // name, so stored scores cannot leak in.
        std::filesystem::remove_all(folder);
        Application::SetDataDirectory(folder.string());
        BundleSystem::Instance().Clear();
        BundleSystem::Instance().Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
        BundleSystem::Instance().Load();
        model.Initialize();
        DataHelper::Init();

        GameObject& driver = GameObject::Create("GameMaster");
        master = &driver.AddComponent<GameMasterController>();
        master->Construct({}, clock, nullptr, model);
        BuildDice(driver);

        canvas = &static_cast<RectTransform&>(UIFactory::CreateCanvas("Canvas").transform());
        scoreTarget = &UIFactory::CreateRect("ScoreTarget", *canvas, {400, 140});
        scoreTarget->Place({0.5f, 1}, {400, 140}, {0, -40});
        BuildSheet();
    }
    ~ScoreSheetTest() override
    {
        model.Dispose();
        BundleSystem::Instance().Clear();
        std::filesystem::remove_all(folder);
    }

    // A new sheet on the canvas, started for the page.
    void BuildSheet()
    {
        // A test may call this again for a fresh sheet. The old one is destroyed first so that two
        // sheets never share the canvas, while the model and the match driver carry on.
        if (sheet != nullptr) GameObject::Destroy(sheet->gameObject());
        sheet = &ScoreSheet::Build(*canvas, scoreTarget);
        page.master = master;
        page.sheet = sheet;
        sheet->Init(page);
        hub->gamePageController = &page;
        master->NewGame();
        Frames(1);
    }

    // The enum value is used directly as the index, so the sheet's list must keep the order of
    // eSectionItemType.
    [[nodiscard]] SectionItem& Item(eSectionItemType row) const
    {
        return *sheet->sectionItemList()[static_cast<std::size_t>(row)];
    }

    [[nodiscard]] DiceMatch& Match() const { return *sheet->match(); }

    // The end of a roll of all five dice that left these faces in the kept row.
    void Roll(const DiceFaces& faces)
    {
        // Old previews go first, as at the start of a real roll. The faces are then given to both
        // the match and the kept dice, because the sheet scores from Match().Faces() while tests
        // read the dice themselves. No frames run here, so no animation has advanced on return.
        sheet->ResetSectionViewScore();
        Match().Roll(faces);
        Match().Land();
        for (std::size_t i = 0; i < faces.size(); ++i) dice->finalDiceList()[i]->SetDice(faces[i]);
        sheet->CheckSectionAfterRoll(Match().Faces());
    }

    // One turn: a roll with these faces, then the row is written.
    void Write(eSectionItemType row, const DiceFaces& faces)
    {
        Roll(faces);
        // The press takes the preview that Roll has just filled in; without one it would write
        // nothing.
        Item(row).OnClick_BtnScore();
    }

    // A null pointer counts as inactive, so the tests can ask about a badge or hint on a row that
    // has none. A visible object under a hidden parent is inactive too.
    [[nodiscard]] static bool Active(const Component* component)
    {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }
    [[nodiscard]] static bool Active(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

    // The process id keeps test processes that run side by side out of each other's folder:
    // process 4242 uses brindo-sheet-4242.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brindo-sheet-" + std::to_string(::getpid()));
    GameViewModel model;
    TimeManager clock;
    FakeGamePage page;
    // These pointers do not own anything: the components belong to their game objects. BuildSheet
    // points the sheet at a new object each time, so references to its rows must not be kept
    // across that call.
    GameMasterController* master = nullptr;
    FinalDiceController* dice = nullptr;
    RollDiceController* rolls = nullptr;
    DiceMatchController* hub = nullptr;
    RectTransform* canvas = nullptr;
    RectTransform* scoreTarget = nullptr;
    SectionController* sheet = nullptr;

private:
    // Wires one set of dice and one roll button into both the roll and the kept dice controllers,
    // then makes the hub the master's game mode. It has to run before BuildSheet, which uses the
    // hub and starts the game.
    void BuildDice(GameObject& driver)
    {
        dice = &GameObject::Create("FinalDice", &driver.transform()).AddComponent<FinalDiceController>();
        std::vector<FinalDice*> kept;
        for (int i = 0; i < 5; ++i) {
            kept.push_back(&GameObject::Create("Dice" + std::to_string(i), &dice->transform()).AddComponent<FinalDice>());
        }
        dice->SetFinalDiceList(std::move(kept));
        rolls = &GameObject::Create("RollDice", &driver.transform()).AddComponent<RollDiceController>();
        auto& button = GameObject::Create("RollButton", &driver.transform()).AddComponent<RollButtonController>();
        rolls->finalDiceController = dice;
        rolls->rollButtonController = &button;
        dice->rollButtonController = &button;
        hub = &driver.AddComponent<DiceMatchController>();
        hub->finalDiceController = dice;
        hub->rollDiceController = rolls;
        master->gameMode = hub;
    }
};

} // namespace brindo::testing
