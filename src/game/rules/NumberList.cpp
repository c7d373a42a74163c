/*
 * Fills the list by weighted draws in groups of ten and hands the numbers out by index. Each draw
 * picks an entry by running weight sums, and a number that would make three in a row is replaced
 * by a second draw without its entry.
 */
#include "game/rules/NumberList.h"

#include "game/rules/GameDefine.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace brindo {
namespace {
constexpr int GROUP_SIZE = 10;
}

NumberList::NumberList(RangeDraw range, ExceptDrawListener onExceptDraw)
    : _range(std::move(range)), _onExceptDraw(std::move(onExceptDraw))
{
}

void NumberList::CreateNumbers(int count)
{
    // Counts the groups in a row without the last number, within this call only; a top-up starts
    // again at 0.
    int bonus = 0;
    for (int group = 0; group < count / GROUP_SIZE; ++group) {
        bool made = false;
        for (int i = 0; i < GROUP_SIZE; ++i) {
            const int entry = DrawEntry(bonus);
            int number = numberArr[static_cast<std::size_t>(entry)];
            // The check reads the list itself, so it also holds across group and call borders.
            if (EndsWithPairOf(number)) number = GetCreateExceptNumber(entry);
            if (number == numberArr.back()) made = true;
            _numbers.push_back(number);
        }
        bonus = made ? 0 : bonus + 1;
    }
}

// Picks the first entry whose running sum exceeds r. With bonus 2 the range is 9530 + 60 = 9590,
// and the last entry takes 9500 to 9589.
int NumberList::DrawEntry(int bonus)
{
    const int rare = numberArrRate.back();
    const int r = Draw(GetTotalNumberRate(-1) + rare * bonus);
    int sum = 0;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        const int weight = numberArrRate[static_cast<std::size_t>(entry)];
        sum += entry == ENTRY_COUNT - 1 ? weight * (1 + bonus) : weight;
        if (sum > r) return entry;
    }
    return ENTRY_COUNT - 1;
}

// Leaving out entry 1 gives a range of 7530; r = 1400 passes entry 0 and picks 8, reported with
// bounds 1400 to 3799. The bonus plays no part here.
int NumberList::GetCreateExceptNumber(int excluded)
{
    const int r = Draw(GetTotalNumberRate(excluded));
    int sum = 0;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        if (entry == excluded) continue;
        const int lower = sum;
        sum += numberArrRate[static_cast<std::size_t>(entry)];
        if (sum > r) {
            const int number = numberArr[static_cast<std::size_t>(entry)];
            if (_onExceptDraw) _onExceptDraw({r, lower, sum - 1, number});
            return number;
        }
    }
    return 0;
}

int NumberList::GetTotalNumberRate(int excluded) const
{
    const int total = std::accumulate(numberArrRate.begin(), numberArrRate.end(), 0);
    return excluded < 0 ? total : total - numberArrRate[static_cast<std::size_t>(excluded)];
}

// NOTE: the platform's range can return its upper bound (for a value of
// exactly 1), which no entry covers; it counts as the last value below it.
int NumberList::Draw(int max) { return std::min(_range(0, max), max - 1); }

// An index outside the list throws before anything is added. With 100 numbers, index 91 is the
// first to cause a top-up.
int NumberList::Take(int index)
{
    const int number = At(index);
    if (index > Count() - GROUP_SIZE) CreateNumbers(GameDefine::ADD_CREATE_NUMBER_LIST_COUNT);
    return number;
}

bool NumberList::EndsWithPairOf(int number) const
{
    const std::size_t n = _numbers.size();
    return n >= 2 && _numbers[n - 1] == number && _numbers[n - 2] == number;
}

} // namespace brindo
