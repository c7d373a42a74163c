// Dice costs on the real dice table (tray, thrown and kept dice, roll
// button; headless, nothing drawn): one frame while the five thrown dice
// tumble, and the heap allocations of a whole roll — press to the last
// landing — once the first roll has made the dice's reusable tweens. The
// table runs without a page (the roll alone) and with the score sheet and
// the roll button (what a match does per roll).
#include "AllocationCounter.h"

#include "game/dice/DiceMatchController.h"
#include "game/dice/DiceTray.h"
#include "game/dice/FinalDiceController.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/dice/IDiceGamePage.h"
#include "game/dice/RollButtonController.h"
#include "game/dice/RollDiceController.h"
#include "game/dice/ScoreSheet.h"
#include "game/dice/SectionController.h"
#include "game/TimeManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "util/Random.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

using namespace brindo;

namespace {

// Length in seconds of each simulated frame, so 60 steps make one second of game time.
constexpr double FRAME = 1.0 / 60.0;

// Decides which way StartRoll goes. RollAlone leaves the dice controller without a page, so the
// roll is called directly; WithSheetAndButton runs Host, and rolls then go through the button.
enum class Hosting { RollAlone, WithSheetAndButton };

// Stands in for the match page. The accessors dereference their pointers unchecked, so Host fills
// all three before it hands the page to the sheet's Init. The two empty overrides keep page
// reactions out of the measured cost.
class BenchPage final : public IDiceGamePage {
public:
    GameMasterController* master = nullptr;
    SectionController* sheet = nullptr;
    RollButtonController* button = nullptr;
    GameMasterController& gameMasterController() override { return *master; }
    SectionController& sectionController() override { return *sheet; }
    RollButtonController& rollButtonController() override { return *button; }
    void CheckTurnInfo() override {}
    void PlayYatzyAni(bool) override {}
};

// Builds the whole dice table in its constructor and leaves a match ready, so the first StartRoll
// needs no PrepareRoll. Later rolls follow the order PrepareRoll, StartRoll, FinishRoll.
struct Table {
    explicit Table(Hosting hosting)
    {
        EngineSettings settings;
        settings.virtualClock = true;
        engine = std::make_unique<Engine>(settings);
        engine->scenes().Register("Bench", [] {});
        engine->scenes().LoadScene("Bench");
        engine->Step(0);
        physics = std::make_unique<PhysicsWorld>();
        // Seeded before the tray is built, so whatever draws from Random repeats the same sequence
        // in every run.
        Random::InitState(42);
        GameObject& camera = GameObject::Create("GameCamera");
        camera.SetTag(Camera::GAME_CAMERA_TAG);
        camera.AddComponent<Camera>();
        auto& ui = static_cast<RectTransform&>(UIFactory::CreateCanvas("Canvas").transform());
        tray.emplace(DiceTray::Build(GameObject::Create("World").transform(), ui));
        GameObject& masterObject = GameObject::Create("GameMaster");
        master = &masterObject.AddComponent<GameMasterController>();
        master->Construct({}, clock, nullptr, scores);
        dice = &masterObject.AddComponent<DiceMatchController>();
        dice->finalDiceController = &tray->finalDiceController;
        dice->rollDiceController = &tray->rollDiceController;
        master->gameMode = dice;
        // The page is attached before NewGame, so the first match already starts with the sheet
        // and button in place.
        if (hosting == Hosting::WithSheetAndButton) Host(ui);
        master->NewGame();
    }

    ~Table()
    {
        // The tray goes before the physics world, and both go while the clock, scores and page
        // still exist. The engine is declared first among the members, so it is destroyed last.
        tray.reset();
        physics.reset();
    }

    void Host(RectTransform& ui)
    {
        page.master = master;
        page.sheet = &ScoreSheet::Build(ui, nullptr);
        page.button = &tray->rollButtonController;
        // StartRoll tests this same pointer to choose between the button and a direct roll.
        dice->gamePageController = &page;
        page.sheet->Init(page);
        page.button->Init();
        page.button->SetActive(true);
        // Half a second of frames (30 / 60) lets the new UI run before the match starts, outside
        // every measurement.
        for (int i = 0; i < 30; ++i) engine->Step(FRAME);
    }

    // A new match once the turn's rolls are spent (not part of a roll's cost).
    void PrepareRoll()
    {
        if (tray->rollDiceController.GetRemainRollCount() == 0) master->NewGame();
    }

    // Only starts the roll: the direct path forgets its task instead of waiting for it, so the
    // dice need engine steps afterwards to land.
    void StartRoll()
    {
        if (dice->gamePageController != nullptr) {
            tray->rollButtonController.OnClock_Roll();
        } else {
            tray->rollDiceController.Roll().Forget();
        }
    }

    // Steps until the roll reports its last move complete. There is no frame limit, and if the
    // flag is already set no frame runs.
    void FinishRoll()
    {
        while (!tray->rollDiceController.isLastRollMoveComplete) engine->Step(FRAME);
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsWorld> physics;
    TimeManager clock;
    GameViewModel scores;
    BenchPage page;
    std::optional<DiceTray> tray;
    GameMasterController* master = nullptr;
    DiceMatchController* dice = nullptr;
};

// Frames of the first second of each roll, while all five dice tumble.
void BM_TumblingTrayFrame(benchmark::State& state)
{
    Table table(Hosting::RollAlone);
    int frameOfRoll = 0;
    for (auto _ : state) {
        // Preparing and starting a roll stay outside the two clock readings, so they don't count
        // towards the frame time.
        if (frameOfRoll == 0) {
            table.PrepareRoll();
            table.StartRoll();
        }
        const auto start = std::chrono::steady_clock::now();
        table.engine->Step(FRAME);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (++frameOfRoll == 60) {
            // After frames 0 to 59 the rest of the roll runs untimed, so slow final frames don't
            // dilute the average and the next roll starts from landed dice.
            table.FinishRoll();
            frameOfRoll = 0;
        }
    }
}
// Manual time makes the benchmark use the values from SetIterationTime instead of timing the whole
// loop body.
BENCHMARK(BM_TumblingTrayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void RollAllocations(benchmark::State& state, Hosting hosting)
{
    Table table(hosting);
    // The warm-up roll, made before counting starts.
    table.StartRoll();
    table.FinishRoll();
    std::size_t allocations = 0;
    long rolls = 0;
    for (auto _ : state) {
        table.PrepareRoll();
        // Read after PrepareRoll, so a new match's allocations are left out. The count is a
        // running total: 1,200 before and 1,260 after adds 60.
        const std::size_t before = bench::AllocationCount();
        table.StartRoll();
        table.FinishRoll();
        allocations += bench::AllocationCount() - before;
        ++rolls;
    }
    // Converted before dividing to keep fractions: 45 allocations over 30 rolls give 1.5.
    state.counters["allocations/roll"] = static_cast<double>(allocations) / static_cast<double>(rolls);
}

void BM_RollAllocationsAlone(benchmark::State& state) { RollAllocations(state, Hosting::RollAlone); }
// The fixed count makes each run average over the same 30 rolls.
BENCHMARK(BM_RollAllocationsAlone)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_RollAllocationsWithSheetAndButton(benchmark::State& state)
{
    RollAllocations(state, Hosting::WithSheetAndButton);
}
BENCHMARK(BM_RollAllocationsWithSheetAndButton)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
