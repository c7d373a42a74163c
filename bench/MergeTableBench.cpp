// Block-merge costs on the real board (blocks, previews, floaters from warm
// pools; headless, nothing drawn): one frame — its fixed step included —
// while a landing's chain runs on a full board, and the heap allocations of
// one block from its entry to the next block once the pools are warm.
#include "AllocationCounter.h"

#include "game/CameraMemoryPool.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "game/merge/ComboFloaterController.h"
#include "game/merge/MergeMatchController.h"
#include "game/merge/MergeTable.h"
#include "game/merge/NextBlock.h"
#include "game/merge/NumberBlock.h"
#include "game/merge/NumberBlockController.h"
#include "game/merge/ScoreFloaterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/render/Camera.h"
#include "util/Random.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

using namespace brindo;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A full board but the top of column 2, bottom row first; a landing there of
// the board's first number sets off merges (see FillForChain).
constexpr int FULL_BOARD[5][5] = {
    {64, 32, 2, 32, 64},
    {8, 16, 4, 16, 8},
    {32, 8, 8, 8, 32},
    {4, 64, 16, 64, 4},
    {2, 4, 0, 4, 2},
};

struct Board {
    Board()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        engine = std::make_unique<Engine>(settings);
        engine->scenes().Register("Bench", [] {});
        engine->scenes().LoadScene("Bench");
        engine->Step(0);
        Random::InitState(42);
        // The game reads its texts at start; the combo text translates its words from them.
        static_cast<void>(Localization::Main());
        GameObject& camera = GameObject::Create("GameCamera");
        camera.SetTag(Camera::GAME_CAMERA_TAG);
        camera.AddComponent<Camera>();
        blocks.Prewarm();
        previews.Prewarm();
        scoreFloaters.Prewarm();
        comboFloaters.Prewarm();
        table.emplace(MergeTable::Build(GameObject::Create("World").transform()));
        table->Connect({blocks, previews, scoreFloaters, comboFloaters}, nullptr);
        GameObject& masterObject = GameObject::Create("GameMaster");
        master = &masterObject.AddComponent<GameMasterController>();
        master->Construct({}, clock, nullptr, scores);
        master->gameMode = &table->mergeMatchController;
        NewMatch();
    }

    void NewMatch()
    {
        master->NewGame();
        master->RunGame();
        WaitEntry();
    }

    NumberBlockController& controller() { return table->numberBlockController; }

    void WaitEntry()
    {
        for (int i = 0; i < 120 && !controller().IsTouchable(); ++i) engine->Step(FRAME);
    }

    // Fills the board around column 2 so that the falling block's landing merges.
    void FillForChain()
    {
        const int number = controller().nowNumberBlock()->number();
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                const int cell = x == 2 && y == 3 ? number : FULL_BOARD[y][x];
                if (cell != 0 && !(x == 2 && y == 4)) controller().CheatSetBlock(x, y, cell == number && x != 2 ? cell * 2 : cell);
            }
        }
    }

    // Drops the falling block into the column and runs frames until the next one falls or the match ends.
    int DropAndWait(int column)
    {
        const int created = controller().createBlockCount();
        controller().SetNowNumberBlockPosX(column);
        controller().SetNowNumberBlockTouchDown();
        int frames = 0;
        while (frames < 2000 && !master->IsGameOver() &&
               !(controller().createBlockCount() > created && controller().IsTouchable())) {
            engine->Step(FRAME);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<Engine> engine;
    DiContainer container;
    CameraMemoryPool<NumberBlock> blocks{container, &NumberBlock::Build, {.id = "NumberBlock", .initialSize = 10}};
    CameraMemoryPool<NextBlock> previews{container, &NextBlock::Build, {.id = "NextBlock", .initialSize = 10}};
    CameraMemoryPool<ScoreFloaterController> scoreFloaters{
        container, &ScoreFloaterController::Build, {.id = "ScoreFloater", .initialSize = 10}};
    CameraMemoryPool<ComboFloaterController> comboFloaters{
        container, &ComboFloaterController::Build, {.id = "ComboFloater", .initialSize = 10}};
    TimeManager clock;
    GameViewModel scores;
    std::optional<MergeTable> table;
    GameMasterController* master = nullptr;
};

void BM_FrameWhileAChainRunsOnAFullBoard(benchmark::State& state)
{
    Board board;
    board.FillForChain();
    board.controller().SetNowNumberBlockPosX(2);
    board.controller().SetNowNumberBlockTouchDown();
    const MergeBoard& rules = board.table->mergeMatchController.match()->board();
    for (int i = 0; i < 120 && !rules.IsChainRunning(); ++i) board.engine->Step(FRAME);
    for (auto _ : state) {
        if (!rules.IsChainRunning()) {
            state.SkipWithError("the chain ended before the measurement did");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        board.engine->Step(FRAME);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_FrameWhileAChainRunsOnAFullBoard)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_AllocationsPerBlockWithWarmPools(benchmark::State& state)
{
    Board board;
    for (int column : {0, 4}) board.DropAndWait(column);  // warms the tweens and floaters
    std::size_t allocations = 0;
    int blocks = 0;
    int column = 0;
    for (auto _ : state) {
        // Two blocks a column at most: no column fills before a new board starts.
        if (blocks > 0 && blocks % 8 == 0) {
            state.PauseTiming();
            board.NewMatch();
            state.ResumeTiming();
        }
        const std::size_t before = bench::AllocationCount();
        board.DropAndWait(column);
        allocations += bench::AllocationCount() - before;
        ++blocks;
        column = (column + 1) % 5;
    }
    state.counters["allocations/block"] = static_cast<double>(allocations) / static_cast<double>(blocks);
}
BENCHMARK(BM_AllocationsPerBlockWithWarmPools)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

BENCHMARK_MAIN();
