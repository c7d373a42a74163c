// ScoreRules: the scoring of the score sheet as plain functions of the five
// kept faces, the Yatzy bonus, the judgement word of a written row and the
// time bonus of a completed sheet.
#pragma once

#include "game/rules/GameEnums.h"

#include <array>

namespace brindo {

using DiceFaces = std::array<int, 5>;

struct ScoreRules {
    // The points the faces give in a row (0 for the sub-total row, which cannot be written).
    [[nodiscard]] static int Preview(eSectionItemType row, const DiceFaces& faces);

    [[nodiscard]] static bool IsYatzy(const DiceFaces& faces);
    [[nodiscard]] static bool IsSmallStraight(const DiceFaces& faces);
    [[nodiscard]] static bool IsLargeStraight(const DiceFaces& faces);
    // Sorted ascending, each duplicate moved to the end (the form straights are judged on).
    [[nodiscard]] static DiceFaces SortDuplicatesLast(DiceFaces faces);

    // The bonus an open row offers: SCORE_YATZY_BONUS when the Yatzy row holds points,
    // the faces form a Yatzy and the row's own preview is above 0; else 0.
    [[nodiscard]] static int YatzyBonus(int yatzyRowScore, const DiceFaces& faces, int rowPreview);

    [[nodiscard]] static eImageText Judge(eSectionItemType row, int points);

    // ceil(leftTime * REMAIN_TIME_PER_BONUS), computed in single precision.
    [[nodiscard]] static int TimeBonus(float leftTime);
};

} // namespace brindo
