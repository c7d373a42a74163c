// The block-merge board on small boards written as text (top row first,
// "." an empty cell): landing, steering refusals, the chain with its merge
// order, drops and compaction, combos, the 2048 clear and the full board.
#include "game/rules/GameDefine.h"
#include "game/rules/MergeBoard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace brindo;

namespace {

// Places the blocks of a board written top row first, bottom row placed first.
void Load(MergeBoard& board, const std::vector<std::string>& rows)
{
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        std::istringstream cells(rows[rows.size() - 1 - static_cast<std::size_t>(y)]);
        std::string cell;
        for (int x = 0; cells >> cell; ++x) {
            if (cell != ".") board.Place(x, y, std::stoi(cell));
        }
    }
}

// The resting blocks, top row first, as Load reads them.
std::vector<std::string> Text(const MergeBoard& board)
{
    std::vector<std::string> rows;
    for (int y = board.rows() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < board.columns(); ++x) {
            const MergeBlock* block = board.At(x, y);
            row += (x == 0 ? "" : " ") + (block != nullptr ? std::to_string(block->number) : std::string("."));
        }
        rows.push_back(row);
    }
    return rows;
}

// One merge as "(x,y)=number +score", with " combo N" from the first combo on.
std::string Describe(const MergeStep& step)
{
    std::string text = "(" + std::to_string(step.x) + "," + std::to_string(step.y) + ")=" +
                       std::to_string(step.number) + " +" + std::to_string(step.score);
    if (step.comboScore > 0) text += " combo " + std::to_string(step.comboCount);
    return text;
}

// Drops a block with the number into the column and runs its chain to the end.
struct Played {
    BlockLanded landed;
    std::vector<MergeStep> steps;
    ChainEnd end;
};

Played DropInto(MergeBoard& board, int number, int column)
{
    board.Spawn(number);
    board.FinishEntry();
    EXPECT_TRUE(board.Steer(column)) << "steer to " << column;
    board.Drop();
    Played played;
    for (int frame = 0; frame < 1000; ++frame) {
        if (auto landed = board.Fall(0.02f)) {
            played.landed = *landed;
            break;
        }
    }
    while (auto step = board.NextMerge()) played.steps.push_back(*step);
    played.end = board.EndChain();
    return played;
}

// A 5 x 5 board whose lower rows are given (top first), the rows above them empty.
std::vector<std::string> Board(const std::vector<std::string>& lower)
{
    std::vector<std::string> rows(5 - lower.size(), ". . . . .");
    rows.insert(rows.end(), lower.begin(), lower.end());
    return rows;
}

struct ChainCase {
    const char* name;
    std::vector<std::string> before;
    int number;
    int column;
    std::vector<std::string> merges;
    std::vector<std::string> after;
    int comboScore;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class MergeBoardChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(MergeBoardChainTest, chain_merges_in_order_and_leaves_the_board)
{
    const ChainCase& c = GetParam();
    MergeBoard board;
    Load(board, c.before);
    const Played played = DropInto(board, c.number, c.column);
    EXPECT_FALSE(played.landed.gameOver);
    std::vector<std::string> merges;
    for (const MergeStep& step : played.steps) merges.push_back(Describe(step));
    EXPECT_EQ(merges, c.merges);
    EXPECT_EQ(Text(board), c.after);
    EXPECT_EQ(played.end.comboScore, c.comboScore);
    EXPECT_FALSE(board.IsChainRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MergeBoardChainTest,
    ::testing::Values(
        // Three partners: 4 x 2^3; the side columns drop above the partners' row, the landed block one row.
        ChainCase{"ThreeFoursMakeThirtyTwo",
                  Board({". 2 . 16 .", ". 4 . 4 .", "16 8 4 8 ."}), 4, 2,
                  {"(2,1)=32 +320"},
                  Board({". . . . .", ". 2 . 16 .", "16 8 32 8 ."}), 0},
        // The landed 4 merges down into 8, which touches an 8: the first combo.
        ChainCase{"SecondMergeIsTheFirstCombo",
                  Board({"8 4 . . ."}), 4, 1,
                  {"(1,1)=8 +80", "(1,0)=16 +160 combo 1"},
                  Board({". 16 . . ."}), 100},
        // No link for the landed 64: the chain choice takes the 16 with two
        // links, the compaction after it makes an 8 pair whose newest block
        // wins the row-1 tie, then the unmoved pair, then what they made.
        ChainCase{"ChainChoiceOrder",
                  {". . . . .", ". . . . 8", ". . . . 16", "2 2 . 8 16", "4 8 . 32 16"}, 64, 2,
                  {"(4,1)=64 +640", "(4,1)=16 +160 combo 1", "(0,1)=4 +40 combo 2", "(0,1)=8 +80 combo 3",
                   "(0,0)=16 +160 combo 4"},
                  {". . . . .", ". . . . .", ". . . . .", ". . . . 16", "16 . 64 32 64"}, 400},
        // Compaction after a chain choice closes every gap of every column.
        // After a chain choice every column is compacted: rows 0, 2, 3 become
        // 0, 1, 2 and rows 2, 3 become 0, 1; the 8 it brings down merges on.
        ChainCase{"CompactionClosesGaps",
                  {". . . . .", "4 16 . . 8", "2 8 . . .", ". . . . 2", "16 . . 2 2"}, 32, 2,
                  {"(4,0)=8 +80", "(4,1)=16 +160 combo 1"},
                  {". . . . .", ". . . . .", "4 . . . .", "2 16 . . .", "16 8 32 . 16"}, 100},
        ChainCase{"NoLinkNoMerge",
                  Board({"2 4 8 16 32"}), 2, 2,
                  {},
                  Board({". . 2 . .", "2 4 8 16 32"}), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeBoardTest, merge_reaching_2048_finishes_the_chain_and_asks_for_the_clear)
{
    MergeBoard board;
    Load(board, Board({"1024 . . . ."}));
    board.Spawn(1024);
    board.FinishEntry();
    ASSERT_TRUE(board.Steer(1));
    ASSERT_TRUE(board.Steer(0));
    board.Drop();
    while (!board.Fall(0.02f)) {}
    const auto step = board.NextMerge();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->number, 2048);
    EXPECT_TRUE(step->madeMax);
    EXPECT_FALSE(board.NextMerge());
    EXPECT_TRUE(board.EndChain().madeMax);
}

TEST(MergeBoardTest, landing_in_the_top_row_on_an_unequal_block_is_a_full_board)
{
    struct Case {
        int number;
        bool gameOver;
    };
    for (const Case c : {Case{8, true}, {4, false}}) {
        MergeBoard board;
        Load(board, Board({". . 4 . .", ". . 2 . .", ". . 4 . .", ". . 2 . ."}));
        const Played played = DropInto(board, c.number, 2);
        EXPECT_EQ(played.landed.y, 4);
        EXPECT_EQ(played.landed.gameOver, c.gameOver) << c.number;
        EXPECT_EQ(played.steps.empty(), c.gameOver);
        EXPECT_FALSE(board.IsChainRunning());
    }
}

TEST(MergeBoardTest, steering_is_refused_across_or_into_a_stack_above_the_block)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        float fallen;  // rows fallen before the steer
        int column;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"past a tall column", Board({". 2 . . .", ". 4 . . .", ". 2 . . ."}), 2.5f, 0, false},
        {"into a tall column", Board({". 2 . . .", ". 4 . . .", ". 2 . . ."}), 2.5f, 1, false},
        {"over the column while higher", Board({". 2 . . .", ". 4 . . .", ". 2 . . ."}), 1.5f, 0, true},
        {"a top level with the block", Board({". . . . .", ". 4 . . .", ". 2 . . ."}), 3.0f, 0, true},
        {"to the right", Board({". . . 2 .", ". . . 8 .", ". . . 2 ."}), 2.5f, 4, false},
        {"outside the board", Board({". . . . ."}), 0.0f, 5, false},
    };
    for (const Case& c : cases) {
        MergeBoard board;
        Load(board, c.rows);
        board.Spawn(16);
        board.FinishEntry();
        (void)board.Fall(c.fallen / GameDefine::BLOCK_NORMAL_DOWN_SPEED);
        EXPECT_EQ(board.Steer(c.column), c.accepted) << c.name;
        EXPECT_EQ(board.falling()->posX, c.accepted ? c.column : GameDefine::START_NUMBER_BLOCK_POS_X) << c.name;
        EXPECT_EQ(board.falling()->limitPosY, board.GetLimitPosY(board.falling()->posX)) << c.name;
    }
}

TEST(MergeBoardTest, entering_block_falls_only_after_its_entry_and_faster_once_dropped)
{
    MergeBoard board;
    board.Spawn(2);
    EXPECT_FALSE(board.Steer(1));
    EXPECT_FALSE(board.Fall(100.0f));
    EXPECT_FLOAT_EQ(board.falling()->posY, 6.0f);
    board.FinishEntry();
    EXPECT_FALSE(board.Fall(1.0f));
    EXPECT_FLOAT_EQ(board.falling()->posY, 4.5f);
    board.Drop();
    EXPECT_FALSE(board.Fall(0.2f));
    EXPECT_FLOAT_EQ(board.falling()->posY, 0.5f);
    const auto landed = board.Fall(0.1f);
    ASSERT_TRUE(landed);
    EXPECT_EQ(landed->x, 2);
    EXPECT_EQ(landed->y, 0);
    EXPECT_EQ(board.At(2, 0)->number, 2);
    EXPECT_THROW(board.Place(2, 0, 4), MergeBoardError);
}

TEST(MergeBoardTest, limit_warning_shows_while_a_block_rests_in_the_second_row_from_the_top)
{
    MergeBoard board;
    Load(board, Board({". . . . .", ". . . 2 .", ". . . 4 ."}));
    EXPECT_FALSE(board.IsLimitWarning());
    board.Place(3, 3, 8);
    EXPECT_TRUE(board.IsLimitWarning());
}

TEST(MergeBoardTest, a_new_block_waits_for_the_running_chain)
{
    MergeBoard board;
    Load(board, Board({"2 . . . ."}));
    board.Spawn(2);
    EXPECT_THROW(board.Spawn(4), MergeBoardError);
    board.FinishEntry();
    ASSERT_TRUE(board.Steer(0));
    while (!board.Fall(0.1f)) {}
    EXPECT_THROW(board.Spawn(4), MergeBoardError);
    while (board.NextMerge()) {}
    EXPECT_NO_THROW(board.Spawn(4));
    EXPECT_EQ(board.comboCount(), -1);
}

} // namespace
