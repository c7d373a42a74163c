// Scoring cost: every one of the 7,776 ordered rolls previewed in all 14 rows.
#include "game/rules/GameEnums.h"
#include "game/rules/ScoreRules.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace brindo;

namespace {

// Builds the table of rolls once, outside the timed loop, then previews each roll in each row, so
// one iteration covers the whole table.
std::vector<DiceFaces> AllRolls()
{
    std::vector<DiceFaces> rolls;
    rolls.reserve(7776);
    for (int code = 0; code < 7776; ++code) {
        DiceFaces faces{};
        int rest = code;
        for (int& face : faces) {
            // Reads code as a base-6 number, lowest digit first: code 8 gives 3, then 2, then 1s,
            // so no two codes give the same roll.
            face = rest % 6 + 1;
            rest /= 6;
        }
        rolls.push_back(faces);
    }
    return rolls;
}

void BM_ScoreEveryRollInEveryRow(benchmark::State& state)
{
    const std::vector<DiceFaces> rolls = AllRolls();
    for (auto _ : state) {
        long total = 0;
        for (const DiceFaces& faces : rolls) {
            for (int row = 0; row < SECTION_ITEM_COUNT; ++row) {
                total += ScoreRules::Preview(static_cast<eSectionItemType>(row), faces);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    // Counts one preview as one item, so the reported rate is previews per second, not passes over
    // the table.
    state.SetItemsProcessed(state.iterations() * 7776 * SECTION_ITEM_COUNT);
}
BENCHMARK(BM_ScoreEveryRollInEveryRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
