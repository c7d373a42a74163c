/*
 * Scores five faces against a row by counting equal faces and adding them up, and keeps no state
 * between calls. Preview picks the test that belongs to the row. Both straight tests first pass
 * the faces through SortDuplicatesLast, so that a pair cannot interrupt a run. YatzyBonus takes a
 * preview already worked out, while Judge and TimeBonus turn finished numbers into a word and into
 * points.
 */
#include "game/rules/ScoreRules.h"

#include "game/rules/GameDefine.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brindo {
namespace {

int CountOf(const DiceFaces& faces, int value)
{
    return static_cast<int>(std::count(faces.begin(), faces.end(), value));
}

int Sum(const DiceFaces& faces) { return std::accumulate(faces.begin(), faces.end(), 0); }

int MostOfAKind(const DiceFaces& faces)
{
    int most = 0;
    for (int face : faces) most = std::max(most, CountOf(faces, face));
    return most;
}

// The counts must be exactly 3 and 2: five equal faces count 5, set neither flag and are no full
// house.
bool IsFullHouse(const DiceFaces& faces)
{
    bool three = false;
    bool two = false;
    for (int value = 1; value <= 6; ++value) {
        const int count = CountOf(faces, value);
        three = three || count == 3;
        two = two || count == 2;
    }
    return three && two;
}

// Whether faces[first..first+3] are b, b+1, b+2, b+3 with b in 1..3.
bool IsRunOfFour(const DiceFaces& faces, int first)
{
    const int base = faces[static_cast<std::size_t>(first)];
    if (base < 1 || base > 3) return false;
    for (int i = 1; i < 4; ++i) {
        if (faces[static_cast<std::size_t>(first + i)] != base + i) return false;
    }
    return true;
}

} // namespace

// 1,2,2,3,4 becomes 1,2,3,4,2. The index moves on after each rotation, so 2,2,2,3,4 becomes
// 2,2,3,4,2; three equal faces leave too few different values for a run of four anyway.
DiceFaces ScoreRules::SortDuplicatesLast(DiceFaces faces)
{
    std::sort(faces.begin(), faces.end());
    for (std::size_t i = 0; i < 4; ++i) {
        if (faces[i] != faces[i + 1]) continue;
        const int duplicate = faces[i + 1];
        std::rotate(faces.begin() + static_cast<long>(i) + 1, faces.begin() + static_cast<long>(i) + 2, faces.end());
        faces[4] = duplicate;
    }
    return faces;
}

bool ScoreRules::IsYatzy(const DiceFaces& faces) { return CountOf(faces, faces[0]) == 5; }

bool ScoreRules::IsSmallStraight(const DiceFaces& faces)
{
    const DiceFaces arranged = SortDuplicatesLast(faces);
    // The second start finds runs behind a stray low face: 1,3,4,5,6 fails at index 0 and passes
    // at index 1.
    return IsRunOfFour(arranged, 0) || IsRunOfFour(arranged, 1);
}

bool ScoreRules::IsLargeStraight(const DiceFaces& faces)
{
    const DiceFaces arranged = SortDuplicatesLast(faces);
    if (arranged[0] != 1 && arranged[0] != 2) return false;
    for (std::size_t i = 1; i < 5; ++i) {
        if (arranged[i] != arranged[i - 1] + 1) return false;
    }
    return true;
}

int ScoreRules::Preview(eSectionItemType row, const DiceFaces& faces)
{
    switch (row) {
    case eSectionItemType::Dice_1:
    case eSectionItemType::Dice_2:
    case eSectionItemType::Dice_3:
    case eSectionItemType::Dice_4:
    case eSectionItemType::Dice_5:
    case eSectionItemType::Dice_6: {
        // Needs Dice_1 to Dice_6 to be numbered 0 to 5. Dice_4 with 4,4,1,2,4 gives 4 * 3 = 12.
        const int value = static_cast<int>(row) + 1;
        return value * CountOf(faces, value);
    }
    case eSectionItemType::SubTotalBonus: return 0;
    case eSectionItemType::Multix3: return MostOfAKind(faces) >= 3 ? Sum(faces) : 0;
    case eSectionItemType::Multix4: return MostOfAKind(faces) >= 4 ? Sum(faces) : 0;
    case eSectionItemType::FullHouse: return IsFullHouse(faces) ? GameDefine::SCORE_FULL_HOUSE : 0;
    case eSectionItemType::Small: return IsSmallStraight(faces) ? GameDefine::SCORE_SMALL_STRAIGHT : 0;
    case eSectionItemType::Large: return IsLargeStraight(faces) ? GameDefine::SCORE_LARGE_STRAIGHT : 0;
    case eSectionItemType::Yatzy: return IsYatzy(faces) ? GameDefine::SCORE_YATZY : 0;
    case eSectionItemType::Chance: return Sum(faces);
    }
    return 0;
}

// With points in the Yatzy row, five 3s earn the bonus in Dice_3 (preview 15) but not in FullHouse
// (preview 0).
int ScoreRules::YatzyBonus(int yatzyRowScore, const DiceFaces& faces, int rowPreview)
{
    return yatzyRowScore > 0 && IsYatzy(faces) && rowPreview > 0 ? GameDefine::SCORE_YATZY_BONUS : 0;
}

// Chance is graded by size: 10 is Good, 11 to 20 Great, 21 Perfect. In the other rows a score
// above 0 is Perfect.
eImageText ScoreRules::Judge(eSectionItemType row, int points)
{
    if (row == eSectionItemType::Chance) {
        if (points <= 10) return eImageText::Good;
        return points <= 20 ? eImageText::Great : eImageText::Perfect;
    }
    return points > 0 ? eImageText::Perfect : eImageText::Oops;
}

int ScoreRules::TimeBonus(float leftTime)
{
    // Kept as a float before the ceil: a product a hair above a whole number rounds up a full
    // point, so a change of precision can change the bonus.
    const float product = leftTime * GameDefine::REMAIN_TIME_PER_BONUS;
    return static_cast<int>(std::ceil(product));
}

} // namespace brindo
