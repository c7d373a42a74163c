/*
 * Works out the next selected row from the open flags and the current row alone, keeping no state:
 * sideways moves walk the row order and vertical moves search the other line.
 */
#include "game/dice/SheetSelection.h"

#include <cstdlib>

namespace brindo {

int SheetSelection::Move(const OpenRows& open, int selected, SheetMove move)
{
    const bool valid = selected >= 0 && selected < SECTION_ITEM_COUNT && open[static_cast<std::size_t>(selected)];
    // Starting from -1 with step 1, the first row tried is 0.
    if (!valid) return Step(open, -1, 1);
    switch (move) {
    case SheetMove::Left: return Step(open, selected, -1);
    case SheetMove::Right: return Step(open, selected, 1);
    case SheetMove::Up:
    case SheetMove::Down: {
        const int line = move == SheetMove::Up ? 0 : 1;
        if (selected / COLUMNS == line) return selected;
        const int nearest = NearestInLine(open, line, selected % COLUMNS);
        return nearest == NONE ? selected : nearest;
    }
    }
    return selected;
}

int SheetSelection::Step(const OpenRows& open, int selected, int step)
{
    int row = selected;
    for (int tried = 0; tried < SECTION_ITEM_COUNT; ++tried) {
        // Adding 14 keeps the remainder from going negative: left from row 0 gives (0 - 1 + 14) %
        // 14 = 13. The last try is the starting row itself.
        row = (row + step + SECTION_ITEM_COUNT) % SECTION_ITEM_COUNT;
        if (open[static_cast<std::size_t>(row)]) return row;
    }
    return NONE;
}

int SheetSelection::NearestInLine(const OpenRows& open, int line, int column)
{
    int best = NONE;
    for (int candidate = 0; candidate < COLUMNS; ++candidate) {
        const int row = line * COLUMNS + candidate;
        if (row >= SECTION_ITEM_COUNT || !open[static_cast<std::size_t>(row)]) continue;
        // The strict comparison keeps the lower column on a tie: for column 3, open columns 2 and
        // 4 give 2.
        if (best == NONE || std::abs(candidate - column) < std::abs(best % COLUMNS - column)) best = row;
    }
    return best;
}

} // namespace brindo
