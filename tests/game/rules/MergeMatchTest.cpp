// The block-merge match on scripted number draws: its events, the points of
// merges, combos and the 2048 bonus, the endings it asks for, and that
// nothing scores once it has ended.
#include "game/rules/GameDefine.h"
#include "game/rules/MergeMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

struct Describe {
    std::string operator()(const MergeBlockCreated& e) const
    {
        return "created " + std::to_string(e.index) + " " + std::to_string(e.number);
    }
    std::string operator()(const MergeBlockSteered& e) const { return "steered " + std::to_string(e.column); }
    std::string operator()(const MergeBlockDropped& e) const { return "dropped " + std::to_string(e.column); }
    std::string operator()(const MergeBlockLanded& e) const
    {
        // Appends " full" only when the landing filled the board, so the top-row test can see it
        // in the text.
        return "landed " + std::to_string(e.landed.x) + "," + std::to_string(e.landed.y) +
               (e.landed.gameOver ? " full" : "");
    }
    std::string operator()(const MergeBlocksMerged& e) const { return "merged " + std::to_string(e.step.number); }
    std::string operator()(const ScoreAdded& e) const
    {
        return "score " + std::to_string(e.score) + " " + std::to_string(static_cast<int>(e.type));
    }
    std::string operator()(const MergeChainEnded& e) const { return "chain " + std::to_string(e.end.comboScore); }
    std::string operator()(const MergeEndingAsked& e) const { return std::string("ask ") + ToString(e.reason); }
    std::string operator()(const MatchEnded& e) const { return std::string("end ") + ToString(e.reason); }
};

// Every draw is 0 except the alternation that keeps a number from a third repeat:
// the list reads 2, 2, 4, 2, 2, 4, ...
struct Played {
    Played()
    {
        // Init runs in the constructor body, after the match and both lists exist, so each test
        // starts with the number list ready.
        match.Init();
    }

    // The next block into the column, dropped, landed and its chain run out.
    void DropInto(int column)
    {
        // Create, finish the entry, steer, drop, in that order: the block has to have entered
        // before it can be steered.
        match.CreateNumberBlock();
        match.FinishEntry();
        match.Steer(column);
        match.Drop();
        // Ends only when a block lands, so one must be falling here. After it each merge is scored
        // before the next is requested, and EndChain closes the chain so that another block can be
        // created.
        while (!match.Fall(0.05f)) {}
        while (auto step = match.NextMerge()) match.ScoreMerge(*step);
        match.EndChain();
    }

    // Sums the ScoreAdded events only. A time bonus passed to End raises the score without such an
    // event, so it is missing here.
    int ScoreLines() const
    {
        int sum = 0;
        for (const ScoreAdded& score : scores) sum += score.score;
        return sum;
    }

    // Both lists stand before the match because its sink writes to them.
    std::vector<std::string> events;
    std::vector<ScoreAdded> scores;
    MergeMatch match{[](int, int) { return 0; }, [this](const MergeMatchEvent& event) {
                         events.push_back(std::visit(Describe{}, event));
                         if (const auto* score = std::get_if<ScoreAdded>(&event)) scores.push_back(*score);
                     }};
};

TEST(MergeMatchTest, blocks_take_the_numbers_of_the_list_in_order_and_score_their_merges)
{
    Played p;
    EXPECT_EQ(p.match.numbers().Count(), 200);
    EXPECT_EQ(p.match.numbers().At(0), 2);
    EXPECT_EQ(p.match.numbers().At(1), 2);
    EXPECT_EQ(p.match.numbers().At(2), 4);
    // The first 2 rests at 0,0. The second lands on it and they make 4 for 40 points, then the
    // drawn 4 makes 8 for 80, so each merge pays ten times its number.
    p.DropInto(0);
    p.DropInto(0);
    p.DropInto(0);
    EXPECT_EQ(p.events, (std::vector<std::string>{
                            "created 0 2", "steered 0", "dropped 0", "landed 0,0", "chain 0",
                            "created 1 2", "steered 0", "dropped 0", "landed 0,1", "merged 4", "score 40 4", "chain 0",
                            "created 2 4", "steered 0", "dropped 0", "landed 0,1", "merged 8", "score 80 4", "chain 0"}));
    EXPECT_EQ(p.match.Score(), 120);
    EXPECT_EQ(p.match.createNumberBlockIndex(), 3);
}

TEST(MergeMatchTest, a_2048_adds_its_bonus_after_the_chain_and_asks_for_the_clear)
{
    Played p;
    p.match.CheatSetBlock(1, 0, 1024);
    p.match.CheatSetBlock(0, 0, 512);
    p.match.CheatSetBlock(0, 1, 512);
    // Drops whatever the setup reported, so that the list starts with the created block.
    p.events.clear();
    // The 2 lands apart; the two 512s merge into 1024, which merges with the 1024 beside it.
    p.DropInto(4);
    EXPECT_EQ(p.events, (std::vector<std::string>{"created 0 2", "steered 4", "dropped 4", "landed 4,0", "merged 1024",
                                                  "score 10240 4", "merged 2048", "score 20480 4", "score 100 5",
                                                  "chain 100", "score 50000 6", "ask Clear"}));
    // The match has only asked for the clear; it ends when the caller answers with End, here with
    // a time bonus of 100.
    p.match.End(GameOverReason::Clear, 100);
    EXPECT_EQ(p.events.back(), "end Clear");
    EXPECT_EQ(p.scores.back().type, ScoreType::Make2048);
    EXPECT_EQ(p.match.Score(), 10240 + 20480 + 100 + 50000 + 100);
    // The 100 is the time bonus, which no score event reports.
    EXPECT_EQ(p.match.Score(), p.ScoreLines() + 100);
    // Once the match has ended no block is created, and the call returns 0.
    EXPECT_EQ(p.match.CreateNumberBlock(), 0);
}

TEST(MergeMatchTest, a_block_resting_in_the_top_row_asks_for_game_over)
{
    Played p;
    // Fills rows 0 to 3 with 16, 32, 16, 32. No neighbours are equal and none matches the 2, so it
    // comes to rest in row 4, the top one.
    for (int y = 0; y < 4; ++y) p.match.CheatSetBlock(2, y, y % 2 == 0 ? 16 : 32);
    p.events.clear();
    p.DropInto(2);
    EXPECT_EQ(p.events, (std::vector<std::string>{"created 0 2", "steered 2", "dropped 2", "landed 2,4 full",
                                                  "ask GameOver", "chain 0"}));
    p.match.End(GameOverReason::GameOver);
    // A second ending is ignored together with its bonus of 50, so the reason stays GameOver and
    // the score 0.
    p.match.End(GameOverReason::Clear, 50);
    EXPECT_EQ(p.match.EndReason(), GameOverReason::GameOver);
    EXPECT_EQ(p.match.Score(), 0);
}

TEST(MergeMatchTest, a_chain_stops_scoring_once_the_match_has_ended)
{
    Played p;
    p.match.CheatSetBlock(1, 0, 2);
    p.match.CheatSetBlock(1, 1, 4);
    p.match.CreateNumberBlock();
    p.match.FinishEntry();
    ASSERT_TRUE(p.match.Steer(0));
    ASSERT_TRUE(p.match.Drop());
    EXPECT_FALSE(p.match.Drop());
    while (!p.match.Fall(0.05f)) {}
    const auto step = p.match.NextMerge();  // 2 + 2 into 4, beside the 4
    ASSERT_TRUE(step);
    p.match.ScoreMerge(*step);
    const auto next = p.match.NextMerge();  // the two 4s
    ASSERT_TRUE(next);
    // Ends the match between taking the second merge and scoring it, the moment a running chain
    // can be cut off.
    p.match.End(GameOverReason::TimeUp);
    p.match.ScoreMerge(*next);
    EXPECT_FALSE(p.match.NextMerge());
    (void)p.match.EndChain();
    // EndChain still has to close the board's chain after the match has ended, even though nothing
    // more is scored.
    EXPECT_FALSE(p.match.board().IsChainRunning());
    // Only the first merge counts, 4 times 10; the 8 made by the second adds nothing.
    EXPECT_EQ(p.match.Score(), 40);
    EXPECT_FALSE(p.match.Steer(1));
}

} // namespace
