// SheetSelection: where the keyboard's selection on the score sheet goes.
// The sheet is two lines of seven rows (row index = line × 7 + column);
// only open rows can be selected. Left and right step to the previous or
// next open row in row order, wrapping round; up and down go to the open
// row of the other line nearest the column (the lower column on a tie) and
// stay put when that line has none. From no selection, any move selects the
// first open row.
#pragma once

#include "game/rules/GameEnums.h"

#include <array>

namespace brindo {

enum class SheetMove { Left, Right, Up, Down };

class SheetSelection {
public:
    static constexpr int NONE = -1;
    static constexpr int COLUMNS = 7;

    using OpenRows = std::array<bool, SECTION_ITEM_COUNT>;

    // The row selected after the move, or NONE when no row is open.
    [[nodiscard]] static int Move(const OpenRows& open, int selected, SheetMove move);

private:
    [[nodiscard]] static int Step(const OpenRows& open, int selected, int step);
    [[nodiscard]] static int NearestInLine(const OpenRows& open, int line, int column);
};

} // namespace brindo
