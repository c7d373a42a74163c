/*
 * Checks the random numbers of the game from the bottom up: the seeded generator, the stream built
 * on it with ranges and weighted choice, and the helper that keeps streams by name. Draws depend
 * on the seed and on how many came before, so the tests compare equal seeds or copy a stream to
 * look ahead. The helper's streams and the match state are shared by the whole program, so a test
 * that begins a match also ends it.
 */
#include "game/rules/GameDefine.h"
#include "game/rules/SeededRandom.h"
#include "game/SkillzRandomHelper.h"
#include "game/rules/SubRandom.h"
#include "platform/tournament/TournamentRandom.h"
#include "toolkit/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using namespace brindo;

TEST(SeededRandom, ReproducesThePublishedSequenceForSeedZero)
{
    SeededRandom random(0);
    EXPECT_EQ(random.Next(), 1559595546);
    EXPECT_EQ(random.Next(), 1755192844);
    EXPECT_EQ(random.Next(), 1649316166);
    // A new generator is needed to get the first draw again. The fraction is that draw divided by
    // the largest 32-bit integer.
    EXPECT_DOUBLE_EQ(SeededRandom(0).NextDouble(), 1559595546.0 / 2147483647.0);
}

TEST(SeededRandom, TheSameSeedGivesTheSameDrawsAndTheSignOfTheSeedDoesNotMatter)
{
    SeededRandom a(123456);
    SeededRandom b(123456);
    SeededRandom negative(-123456);
    for (int i = 0; i < 1000; ++i) {
        const int drawn = a.Next();
        EXPECT_EQ(drawn, b.Next());
        EXPECT_EQ(drawn, negative.Next());
    }
    // The lowest integer has no positive twin in 32 bits, so dropping its sign needs a special
    // case: it draws as the highest one does.
    SeededRandom lowest(std::numeric_limits<std::int32_t>::min());
    SeededRandom highest(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(lowest.Next(), highest.Next());
}

TEST(SeededRandom, ARangeWithItsBoundsReversedIsRefused)
{
    SeededRandom random(1);
    EXPECT_THROW((void)random.Next(5, 4), std::invalid_argument);
    // Equal bounds are accepted, and the one possible value comes back.
    EXPECT_EQ(random.Next(4, 4), 4);
}

TEST(SubRandom, DiceFacesAreOneToSixEvenlySpread)
{
    SubRandom stream(2024);
    // Two counters more than there are faces, so that a 0 or a 7 would be counted and noticed. The
    // upper bound of Range is left out, hence the + 1 below.
    std::array<int, 8> counts{};
    for (int i = 0; i < 60000; ++i) {
        ++counts[static_cast<std::size_t>(stream.Range(GameDefine::MIN_DICE_COUNT, GameDefine::MAX_DICE_COUNT + 1))];
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[7], 0);
    // 60000 throws over six faces make 10000 for each. The seed is fixed, so the spread is the
    // same on every run.
    for (int face = 1; face <= 6; ++face) EXPECT_NEAR(counts[static_cast<std::size_t>(face)], 10000, 400) << face;
}

TEST(SubRandom, WeightedChoiceFollowsTheRunningTotal)
{
    SubRandom stream(7);
    const std::array<int, 3> onlyLast{0, 0, 5};
    const std::array<int, 2> even{1, 1};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(stream.Choice(std::span<const int>(onlyLast)), 2);
        // The copy makes the stream's next draw without moving the stream itself. With weights 1
        // and 1 the total is 2, so a draw of 0.3 falls in the first half and picks index 0, and
        // 0.7 picks index 1.
        SubRandom probe = stream;
        const float draw = probe.NextFloat();
        EXPECT_EQ(stream.Choice(std::span<const int>(even)), draw < 0.5f ? 0 : 1);
    }
    const std::array<int, 2> none{0, 0};
    // With a total of 0 there is nothing to weigh, and the choice falls back to the first index.
    EXPECT_EQ(stream.Choice(std::span<const int>(none)), 0);
}

TEST(SubRandom, UnitRangesGiveMultiplesBelowTheUpperBound)
{
    SubRandom stream(99);
    for (int i = 0; i < 500; ++i) {
        const float value = stream.Range(0.0f, 1.0f, 0.25f);
        // Quarters are exact in binary, so plain equality is enough. 1.0 is not among them, as the
        // upper bound is left out.
        EXPECT_TRUE(value == 0.0f || value == 0.25f || value == 0.5f || value == 0.75f) << value;
    }
}

TEST(SkillzRandomHelper, AMatchSeedGivesEveryPlayerTheSameTurnStreams)
{
    auto drawTurnFaces = [](std::uint32_t matchSeed) {
        TournamentRandom::BeginMatch(matchSeed);
        std::vector<int> faces;
        for (int turn = 0; turn < GameDefine::MAX_TURN_COUNT; ++turn) {
            SkillzRandomHelper::CreateNRandom(std::to_string(turn));
        }
        // Reads the streams in the opposite order to their making, so a stream has to be found by
        // its turn's name and not by its place.
        for (int turn = GameDefine::MAX_TURN_COUNT - 1; turn >= 0; --turn) {
            SubRandom& stream = SkillzRandomHelper::GetNRandom(std::to_string(turn));
            for (int die = 0; die < 5; ++die) faces.push_back(stream.Range(1, 7));
        }
        TournamentRandom::EndMatch();
        return faces;
    };
    EXPECT_EQ(drawTurnFaces(77), drawTurnFaces(77));
    EXPECT_NE(drawTurnFaces(77), drawTurnFaces(78));
}

TEST(SkillzRandomHelper, ANewStreamReplacesTheOldOneByNameOnly)
{
    SubRandom& first = SkillzRandomHelper::CreateNRandom("x");
    SubRandom& second = SkillzRandomHelper::CreateNRandom("x");
    EXPECT_EQ(&SkillzRandomHelper::GetNRandom("x"), &second);
    EXPECT_NE(&first, &second);
    // Destroying the second stream leaves the name empty; the first does not come back under it.
    SkillzRandomHelper::DestroyNRandom(second);
    EXPECT_THROW((void)SkillzRandomHelper::GetNRandom("x"), KeyNotFoundException);
}

TEST(SkillzRandomHelper, OutsideAMatchTheEngineRandomValueStandsIn)
{
    // Match state is shared by the program, so a match left open by another test would make this
    // one check the wrong source.
    ASSERT_FALSE(TournamentRandom::IsMatchInProgress());
    for (int i = 0; i < 100; ++i) {
        const int value = SkillzRandomHelper::Range(0, 10);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 10);
    }
}
