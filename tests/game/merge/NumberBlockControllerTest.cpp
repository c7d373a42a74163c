// The block-merge board on a real scene: blocks enter and fall in the fixed
// step, column taps steer and drop them, a landing's chain merges the views
// and returns the partners to their pool, the previews follow the numbers
// taken, and a full column ends the match with GameOver.
#include "TestEngine.h"

#include "apphelpers/DataHelper.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/TimeManager.h"
#include "game/merge/ComboFloaterController.h"
#include "game/merge/MergeMatchController.h"
#include "game/merge/MergeTable.h"
#include "game/merge/MergeToMaxNumberFloaterController.h"
#include "game/merge/NextBlock.h"
#include "game/merge/NextBlockController.h"
#include "game/merge/NumberBlock.h"
#include "game/merge/NumberBlockController.h"
#include "game/merge/ScoreFloaterController.h"
#include "game/rules/GameDefine.h"
#include "platform/device/Application.h"
#include "game/CameraMemoryPool.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "storage/BundleSystem.h"
#include "util/Random.h"

#include <unistd.h>

#include <filesystem>
#include <optional>

using namespace brindo;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Builds the whole merge game around a board and starts a match, so that each test begins one
// frame into the entry of the first block.
class NumberBlockControllerTest : public brindo::testing::EngineTest {
protected:
    NumberBlockControllerTest()
    {
        // A fixed seed gives the same sequence of block numbers on each run.
        Random::InitState(99);
        std::filesystem::remove_all(dataFolder);
        Application::SetDataDirectory(dataFolder.string());
        BundleSystem::Instance().Clear();
        BundleSystem::Instance().Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
        BundleSystem::Instance().Load();
        DataHelper::Init();
        gameViewModel.Initialize();

        GameObject& cameraObject = GameObject::Create("GameCamera");
        cameraObject.SetTag(Camera::GAME_CAMERA_TAG);
        camera = &cameraObject.AddComponent<Camera>();
        GameObject& world = GameObject::Create("World");
        // The table is built here and not in the member list because it needs the world object.
        // The game mode below points into it, so it must not be replaced while the master is in
        // use.
        table.emplace(MergeTable::Build(world.transform()));
        table->Connect({blocks, previews, scoreFloaters, comboFloaters}, nullptr);

        GameObject& masterObject = GameObject::Create("GameMaster");
        master = &masterObject.AddComponent<GameMasterController>();
        master->Construct({}, timeManager, nullptr, gameViewModel);
        master->gameMode = &table->mergeMatchController;
        // NewGame and RunGame come last, once the pools, the score model and the game mode are
        // connected.
        master->NewGame();
        master->RunGame();
        Frames(1, FRAME);
    }

    ~NumberBlockControllerTest() override
    {
        gameViewModel.Dispose();
        BundleSystem::Instance().Clear();
        std::filesystem::remove_all(dataFolder);
    }

    NumberBlockController& board() { return table->numberBlockController; }
    const MergeMatch& match() { return *table->mergeMatchController.match(); }
    // Valid while a block is falling; with none there would be nothing to dereference.
    NumberBlock& falling() { return *board().nowNumberBlock(); }

    // Runs frames until the falling block has entered (or a second has passed).
    void WaitEntry()
    {
        // Gives up quietly after 60 frames, so a test that depends on the entry checks IsTouchable
        // itself.
        for (int i = 0; i < 60 && !board().IsTouchable(); ++i) Frames(1, FRAME);
    }

    // Runs frames until the next block falls (or the limit in seconds passes).
    void WaitNextBlock(double limit = 5)
    {
        // The count is remembered first, because the current block may be touchable already. The
        // wait ends when a later block exists and has finished its entry.
        const int created = board().createBlockCount();
        for (double waited = 0; waited < limit; waited += FRAME) {
            Frames(1, FRAME);
            if (board().createBlockCount() > created && board().IsTouchable()) return;
            // A finished match creates no further block, so without this exit the wait would run
            // to its limit.
            if (master->IsGameOver()) return;
        }
    }

    void TapColumn(int column)
    {
        // Columns are one unit apart, so column 3 lies at BOARD_ORIGIN.x + 3. The point is two
        // units up from the origin, inside the board.
        const Vector3 world{MergeTable::BOARD_ORIGIN.x + static_cast<float>(column), MergeTable::BOARD_ORIGIN.y + 2, 0};
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // Input arrives in screen coordinates, so the point goes through the game camera. Press
        // and release each get a frame of their own, which means a tap moves the falling block on
        // by two frames.
        engine.input().Press(0, {screen.x, screen.y});
        Frames(1, FRAME);
        engine.input().Release(0, {screen.x, screen.y});
        Frames(1, FRAME);
    }

    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / ("brindo-merge-" + std::to_string(::getpid()));
    // Declared ahead of the pools, whose constructors take it. The pools in turn stand before the
    // table, so the table that uses them is destroyed first.
    DiContainer container;
    CameraMemoryPool<NumberBlock> blocks{container, &NumberBlock::Build, {.id = "NumberBlock", .initialSize = 10}};
    CameraMemoryPool<NextBlock> previews{container, &NextBlock::Build, {.id = "NextBlock", .initialSize = 10}};
    CameraMemoryPool<ScoreFloaterController> scoreFloaters{
        container, &ScoreFloaterController::Build, {.id = "ScoreFloater", .initialSize = 10}};
    CameraMemoryPool<ComboFloaterController> comboFloaters{
        container, &ComboFloaterController::Build, {.id = "ComboFloater", .initialSize = 10}};
    TimeManager timeManager;
    GameViewModel gameViewModel;
    Camera* camera = nullptr;
    std::optional<MergeTable> table;
    GameMasterController* master = nullptr;
};

TEST_F(NumberBlockControllerTest, a_block_enters_above_the_start_column_and_falls_slowly)
{
    const Vector3 start = falling().transform().localPosition();
    // Looked at one frame after the start: the block is still above height 5 and does not accept
    // touches yet.
    EXPECT_FLOAT_EQ(start.x, static_cast<float>(GameDefine::START_NUMBER_BLOCK_POS_X));
    EXPECT_GT(start.y, 5.0f);
    EXPECT_FALSE(board().IsTouchable());
    WaitEntry();
    EXPECT_TRUE(board().IsTouchable());
    Frames(60, FRAME);  // one second at half a cell per second
    // The entry ends near height 5, and one second at half a cell per second takes off 0.5.
    EXPECT_NEAR(falling().transform().localPosition().y, 4.5f, 0.05f);
    EXPECT_EQ(falling().number(), match().numbers().At(0));
    // Pooled instances are named after their number in the pool.
    EXPECT_EQ(falling().gameObject().name(), "NumberBlock 001");
}

TEST_F(NumberBlockControllerTest, previews_show_the_three_numbers_after_the_falling_one)
{
    Frames(40, FRAME);
    const auto& shown = table->nextBlockController.nextNumberBlockList();
    ASSERT_EQ(shown.size(), 3U);
    // Number 0 belongs to the falling block, so slot 0 shows number 1, slot 1 number 2 and slot 2
    // number 3.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(shown[static_cast<std::size_t>(slot)].Get()->number(), match().numbers().At(slot + 1)) << slot;
    WaitEntry();
    TapColumn(0);
    WaitNextBlock();
    ASSERT_EQ(shown.size(), 3U);
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(shown[static_cast<std::size_t>(slot)].Get()->number(), match().numbers().At(slot + 2)) << slot;
    // The preview that was used up went back to its pool; otherwise four would be active.
    EXPECT_EQ(previews.NumActive(), 3);
}

TEST_F(NumberBlockControllerTest, a_tap_on_a_column_steers_and_drops_the_block_there)
{
    WaitEntry();
    TapColumn(0);
    Frames(20, FRAME);  // 20 cells per second: down in a third of a second
    // Read from the match and not from the view: the rules already hold the block at the bottom of
    // column 0.
    const MergeBlock* landed = match().board().At(0, 0);
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->number, match().numbers().At(0));
    WaitNextBlock();
    EXPECT_EQ(board().createBlockCount(), 2);
    // Nothing merged, so the landed block is still the first in the list, and its view stands in
    // column 0.
    EXPECT_FLOAT_EQ(board().numberBlockList().front().Get()->transform().localPosition().x, 0.0f);
}

TEST_F(NumberBlockControllerTest, a_landing_merges_its_partner_and_scores_the_merge)
{
    WaitEntry();
    const int number = falling().number();
    // Places an equal block at the bottom of column 1, so the falling one lands on top of it and
    // finds its partner there.
    board().CheatSetBlock(1, 0, number);
    TapColumn(1);
    WaitNextBlock();
    const MergeBlock* merged = match().board().At(1, 0);
    ASSERT_NE(merged, nullptr);
    // The result takes the lower cell. A falling 4, for example, leaves an 8 at the bottom and
    // scores 8 times MERGE_PER_BONUS.
    EXPECT_EQ(merged->number, number * 2);
    EXPECT_EQ(gameViewModel.Score().Value(), number * 2 * GameDefine::MERGE_PER_BONUS);
    // The merge points reach the displayed score with their flying text.
    EXPECT_EQ(gameViewModel.ViewScore().Value(), 0);
    // The points are already in Score but still on their way to the display; one second later the
    // text has landed and gone back to its pool.
    EXPECT_EQ(scoreFloaters.NumActive(), 1);
    Frames(60, FRAME);
    EXPECT_EQ(gameViewModel.ViewScore().Value(), gameViewModel.Score().Value());
    EXPECT_EQ(scoreFloaters.NumActive(), 0);
    // The partner went back to its pool: the merged block and the new falling one remain.
    EXPECT_EQ(board().numberBlockList().size(), 2U);
    EXPECT_EQ(blocks.NumActive(), 2);
}

TEST_F(NumberBlockControllerTest, a_combo_shows_its_count_and_flies_its_points_at_the_end_of_the_chain)
{
    WaitEntry();
    const int number = falling().number();
    board().CheatSetBlock(1, 0, number);
    // Sets up a chain of two merges. With a falling 2, the 2 below turns it into a 4, which then
    // matches the 4 in the next column and becomes an 8.
    board().CheatSetBlock(0, 0, number * 2);
    TapColumn(1);
    bool comboShown = false;
    // The combo text appears in the middle of the chain and is returned later, so the test looks
    // after each frame instead of at a fixed time.
    for (int i = 0; i < 120 && !comboShown; ++i) {
        Frames(1, FRAME);
        comboShown = comboFloaters.NumActive() == 1;
    }
    ASSERT_TRUE(comboShown);
    WaitNextBlock();
    // Each merge scores the number it makes. For a falling 2 that is 4 + 8 = 12, times
    // MERGE_PER_BONUS, and the second merge adds one COMBO_PER_BONUS.
    const int merges = (number * 2 + number * 4) * GameDefine::MERGE_PER_BONUS;
    EXPECT_EQ(gameViewModel.Score().Value(), merges + GameDefine::COMBO_PER_BONUS);
    EXPECT_EQ(gameViewModel.GetScoreByType(ScoreType::Combo), GameDefine::COMBO_PER_BONUS);
    Frames(120, FRAME);
    EXPECT_EQ(comboFloaters.NumActive(), 0);
    EXPECT_EQ(gameViewModel.ViewScore().Value(), gameViewModel.Score().Value());
}

TEST_F(NumberBlockControllerTest, a_2048_clears_the_match_and_its_bonus_text_reaches_the_displayed_score)
{
    WaitEntry();
    board().CheatSetBlock(0, 0, 1024);
    board().CheatSetBlock(1, 0, 1024);
    // The falling block goes to column 4, away from the pair, so the 2048 comes from the two
    // placed blocks.
    TapColumn(4);
    WaitNextBlock();
    EXPECT_EQ(master->GameOver().Value(), GameOverReason::Clear);
    EXPECT_EQ(gameViewModel.GetScoreByType(ScoreType::Make2048), GameDefine::MAX_BLOCK_NUMBER_BONUS);
    EXPECT_TRUE(table->mergeToMaxNumberFloater.gameObject().activeSelf());
    Frames(120, FRAME);
    EXPECT_TRUE(table->mergeToMaxNumberFloater.isCompleteMake2048Ani());
    EXPECT_FALSE(table->mergeToMaxNumberFloater.gameObject().activeSelf());
    // The points for the remaining time are part of Score but do not fly to the display, so they
    // are the whole difference here.
    EXPECT_EQ(gameViewModel.ViewScore().Value(),
              gameViewModel.Score().Value() - gameViewModel.GetScoreByType(ScoreType::Time));
}

TEST_F(NumberBlockControllerTest, a_block_resting_on_a_full_column_ends_the_match_with_game_over)
{
    WaitEntry();
    const int number = falling().number();
    // Fills four rows with two alternating numbers, neither equal to the falling one: a falling 2
    // gives 4, 8, 4, 8. Nothing in the column can merge, so the landing block makes no room.
    for (int row = 0; row < 4; ++row) board().CheatSetBlock(2, row, number == 2048 ? 4 : number * 2 << (row % 2));
    TapColumn(2);
    WaitNextBlock();
    EXPECT_EQ(master->GameOver().Value(), GameOverReason::GameOver);
    EXPECT_TRUE(match().IsEnded());
    // No second block was created: the match ended on the landing itself, and WaitNextBlock
    // returned through its check for a finished game.
    EXPECT_EQ(board().createBlockCount(), 1);
}

} // namespace
