// NumberList: the numbers of every block of one block-merge board, drawn in
// advance from fixed weights. Each group of ten without a 64 raises the
// weight of 64 by its base weight for the next group of the same call, and
// no number is drawn three times in a row. The list only grows, ten at a
// time, as blocks are taken in order.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace brindo {

class NumberList {
public:
    static constexpr int ENTRY_COUNT = 6;
    // An integer in [min, max) (the match's random source).
    using RangeDraw = std::function<int(int min, int max)>;

    // A re-draw that left one entry out: the draw, the chosen entry's bounds and number.
    struct ExceptDraw {
        int rand = 0;
        int lower = 0;
        int upper = 0;
        int number = 0;
    };
    using ExceptDrawListener = std::function<void(const ExceptDraw&)>;

    explicit NumberList(RangeDraw range, ExceptDrawListener onExceptDraw = {});

    // Empties the list (a new board).
    void Clear() { _numbers.clear(); }
    // Appends floor(count / 10) * 10 numbers; fewer than ten append nothing.
    void CreateNumbers(int count);
    // A number drawn from the base weights without the entry at `excluded` (0 if none qualifies).
    [[nodiscard]] int GetCreateExceptNumber(int excluded);
    // The sum of the base weights, without the entry at `excluded` (-1 for none).
    [[nodiscard]] int GetTotalNumberRate(int excluded) const;
    // The number of the block with that index; tops the list up by
    // ADD_CREATE_NUMBER_LIST_COUNT once fewer than ten follow it.
    [[nodiscard]] int Take(int index);

    [[nodiscard]] int At(int index) const { return _numbers.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] int Count() const { return static_cast<int>(_numbers.size()); }
    [[nodiscard]] const std::vector<int>& numbers() const { return _numbers; }

    std::array<int, ENTRY_COUNT> numberArr{2, 4, 8, 16, 32, 64};
    std::array<int, ENTRY_COUNT> numberArrRate{1400, 2000, 2400, 2100, 1600, 30};

private:
    // r in [0, max).
    [[nodiscard]] int Draw(int max);
    // One draw of a group whose rare last entry carries `bonus` extra base weights.
    [[nodiscard]] int DrawEntry(int bonus);
    [[nodiscard]] bool EndsWithPairOf(int number) const;

    RangeDraw _range;
    ExceptDrawListener _onExceptDraw;
    std::vector<int> _numbers;
};

} // namespace brindo
