/*
 * Checks the scoring of five dice in two ways: a hand-written table of known rolls, and a second
 * scorer built from face counts and face sets that is compared with ScoreRules on every ordered
 * roll in every row. The second scorer shares no code with the rules under test, so the same slip
 * would have to be made twice to go unseen. The later tests fix single rules at their boundaries:
 * the order after sorting, the Yatzy bonus, the judgement of a written row and the time bonus. No
 * test leaves state behind for another.
 */
#include "game/rules/GameDefine.h"
#include "game/rules/ScoreRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <set>

using namespace brindo;

namespace {

struct PreviewCase {
    DiceFaces faces;
    eSectionItemType row;
    int points;
};

// An independent statement of the rules, by counts and face sets.
int ExpectedPreview(eSectionItemType row, const DiceFaces& faces)
{
    // Index 0 stays unused so that a face is its own index; faces must lie in 1 to 6.
    int counts[7] = {};
    int sum = 0;
    for (int face : faces) {
        ++counts[face];
        sum += face;
    }
    const std::set<int> distinct(faces.begin(), faces.end());
    auto has = [&](std::initializer_list<int> run) {
        return std::all_of(run.begin(), run.end(), [&](int v) { return distinct.contains(v); });
    };
    const int most = *std::max_element(counts + 1, counts + 7);
    const int row_index = static_cast<int>(row);
    // Rows 0 to 5 are the number rows, and the row index plus one is the face that counts. Five 3s
    // in row 2 give 3 * 5 = 15, and in row 0 they give 1 * 0 = 0.
    if (row_index <= 5) return (row_index + 1) * counts[row_index + 1];
    switch (row) {
    case eSectionItemType::Multix3: return most >= 3 ? sum : 0;
    case eSectionItemType::Multix4: return most >= 4 ? sum : 0;
    // Two distinct faces also occur in a 4 + 1 roll, so the highest count must be exactly 3. Five
    // equal dice have one distinct face and score 0 here.
    case eSectionItemType::FullHouse: return distinct.size() == 2 && (most == 3) ? 30 : 0;
    // The set has dropped duplicates, so 1 2 2 3 4 still holds the run 1 to 4. A run of five
    // contains a run of four and scores here as well.
    case eSectionItemType::Small: return has({1, 2, 3, 4}) || has({2, 3, 4, 5}) || has({3, 4, 5, 6}) ? 40 : 0;
    case eSectionItemType::Large: return has({1, 2, 3, 4, 5}) || has({2, 3, 4, 5, 6}) ? 50 : 0;
    case eSectionItemType::Yatzy: return most == 5 ? 70 : 0;
    case eSectionItemType::Chance: return sum;
    default: return 0;
    }
}

} // namespace

TEST(ScoreRules, PreviewsTheRowsOfKnownRolls)
{
    const std::vector<PreviewCase> cases = {
        {{3, 3, 3, 3, 3}, eSectionItemType::Dice_3, 15},
        {{3, 3, 3, 3, 3}, eSectionItemType::Dice_1, 0},
        {{3, 3, 3, 3, 3}, eSectionItemType::Multix3, 15},
        {{3, 3, 3, 3, 3}, eSectionItemType::Multix4, 15},
        {{3, 3, 3, 3, 3}, eSectionItemType::FullHouse, 0},
        {{3, 3, 3, 3, 3}, eSectionItemType::Small, 0},
        {{3, 3, 3, 3, 3}, eSectionItemType::Large, 0},
        {{3, 3, 3, 3, 3}, eSectionItemType::Yatzy, 70},
        {{3, 3, 3, 3, 3}, eSectionItemType::Chance, 15},
        {{1, 2, 2, 3, 4}, eSectionItemType::Small, 40},
        {{1, 2, 2, 3, 4}, eSectionItemType::Large, 0},
        {{1, 3, 4, 5, 6}, eSectionItemType::Small, 40},
        {{6, 2, 4, 3, 5}, eSectionItemType::Small, 40},
        {{6, 2, 4, 3, 5}, eSectionItemType::Large, 50},
        {{2, 2, 3, 3, 3}, eSectionItemType::FullHouse, 30},
        {{2, 2, 3, 3, 3}, eSectionItemType::Multix3, 13},
        {{2, 2, 3, 3, 3}, eSectionItemType::Multix4, 0},
        {{1, 1, 2, 3, 4}, eSectionItemType::Small, 40},
        {{6, 6, 6, 6, 1}, eSectionItemType::Multix4, 25},
        {{5, 1, 5, 2, 5}, eSectionItemType::SubTotalBonus, 0},
    };
    for (const PreviewCase& c : cases) {
        EXPECT_EQ(ScoreRules::Preview(c.row, c.faces), c.points)
            << "row " << static_cast<int>(c.row) << " faces " << c.faces[0] << c.faces[1] << c.faces[2] << c.faces[3]
            << c.faces[4];
    }
}

TEST(ScoreRules, EveryOrderedRollScoresAsTheRulesSayInEveryRow)
{
    int checked = 0;
    DiceFaces faces{};
    // Six faces on five dice give 6^5 = 7776 rolls. The code is read as base-6 digits with the
    // first die lowest: code 8 gives 3, then 2, then three 1s.
    for (int code = 0; code < 7776; ++code) {
        int rest = code;
        for (int& face : faces) {
            face = rest % 6 + 1;
            rest /= 6;
        }
        for (int row = 0; row < SECTION_ITEM_COUNT; ++row) {
            const auto type = static_cast<eSectionItemType>(row);
            ASSERT_EQ(ScoreRules::Preview(type, faces), ExpectedPreview(type, faces))
                << "row " << row << " roll " << code;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 7776);
}

TEST(ScoreRules, SortingMovesEachDuplicateToTheEnd)
{
    // In order the faces are 1 2 2 3 4; the second 2 goes behind the 4, which leaves the distinct
    // faces as one unbroken run.
    EXPECT_EQ(ScoreRules::SortDuplicatesLast({4, 1, 2, 2, 3}), (DiceFaces{1, 2, 3, 4, 2}));
    EXPECT_EQ(ScoreRules::SortDuplicatesLast({1, 1, 2, 3, 4}), (DiceFaces{1, 2, 3, 4, 1}));
}

TEST(ScoreRules, AYatzyBonusNeedsPointsInTheYatzyRowAYatzyAndAPositivePreview)
{
    const DiceFaces yatzy{4, 4, 4, 4, 4};
    EXPECT_EQ(ScoreRules::YatzyBonus(70, yatzy, 20), 100);
    EXPECT_EQ(ScoreRules::YatzyBonus(0, yatzy, 20), 0);   // Yatzy row written with 0
    EXPECT_EQ(ScoreRules::YatzyBonus(70, yatzy, 0), 0);   // full house of a Yatzy scores 0
    EXPECT_EQ(ScoreRules::YatzyBonus(70, {4, 4, 4, 4, 3}, 19), 0);
}

TEST(ScoreRules, JudgesAWrittenRow)
{
    // The three judgements of this row meet at 10/11 and at 20/21, so both sides of each boundary
    // are tested.
    EXPECT_EQ(ScoreRules::Judge(eSectionItemType::Chance, 10), eImageText::Good);
    EXPECT_EQ(ScoreRules::Judge(eSectionItemType::Chance, 11), eImageText::Great);
    EXPECT_EQ(ScoreRules::Judge(eSectionItemType::Chance, 20), eImageText::Great);
    EXPECT_EQ(ScoreRules::Judge(eSectionItemType::Chance, 21), eImageText::Perfect);
    EXPECT_EQ(ScoreRules::Judge(eSectionItemType::Multix3, 0), eImageText::Oops);
    EXPECT_EQ(ScoreRules::Judge(eSectionItemType::Dice_2, 4), eImageText::Perfect);
}

TEST(ScoreRules, TheTimeBonusIsAThirdOfTheSecondsLeftRoundedUpInSinglePrecision)
{
    // The nearest float to one third lies slightly above it. 297 times it is about 99.000003,
    // which single precision rounds to 99; in double precision, rounding up would give 100.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(GameDefine::REMAIN_TIME_PER_BONUS), 0x3EAAAAABu);
    const std::vector<std::pair<float, int>> cases = {
        {300, 100}, {299, 100}, {297, 99}, {297.5f, 100}, {1, 1}, {0.01f, 1}, {0, 0}};
    for (auto [seconds, bonus] : cases) EXPECT_EQ(ScoreRules::TimeBonus(seconds), bonus) << seconds;
    for (int seconds = 1; seconds <= 300; ++seconds) {
        // Adding 2 before the integer division rounds up: 3 seconds give 5 / 3 = 1, and 4 seconds
        // give 6 / 3 = 2.
        EXPECT_EQ(ScoreRules::TimeBonus(static_cast<float>(seconds)), (seconds + 2) / 3) << seconds;
    }
}
