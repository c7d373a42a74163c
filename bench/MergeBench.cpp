// Block-merge rules costs: one merge of a chain on a full 5 x 5 board (the
// choice of the next block, the merge, its drops and the compaction of every
// column), and one landing's whole chain from the drop to its end.
#include "game/rules/MergeBoard.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace brindo;

namespace {

// A full board but one cell, bottom row first, whose column-2 landing of a 16 starts a chain.
constexpr std::array<std::array<int, 5>, 5> FULL_BOARD = {{
    {64, 32, 2, 32, 64},
    {8, 16, 4, 16, 8},
    {32, 8, 8, 8, 32},
    {4, 64, 16, 64, 4},
    {2, 4, 0, 4, 2},
}};

MergeBoard FilledBoard()
{
    MergeBoard board;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const int number = FULL_BOARD[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (number != 0) board.Place(x, y, number);
        }
    }
    return board;
}

// The board with a 16 landed on column 2: the chain is ready to run.
MergeBoard LandedBoard()
{
    MergeBoard board = FilledBoard();
    board.Spawn(16);
    board.FinishEntry();
    board.Drop();
    while (!board.Fall(0.02f)) {}
    return board;
}

void BM_MergeChainStepOnAFullBoard(benchmark::State& state)
{
    const MergeBoard landed = LandedBoard();
    for (auto _ : state) {
        state.PauseTiming();
        MergeBoard board = landed;
        state.ResumeTiming();
        benchmark::DoNotOptimize(board.NextMerge());
    }
}
BENCHMARK(BM_MergeChainStepOnAFullBoard);

void BM_MergeWholeChainOnAFullBoard(benchmark::State& state)
{
    const MergeBoard landed = LandedBoard();
    int merges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MergeBoard board = landed;
        state.ResumeTiming();
        merges = 0;
        while (board.NextMerge()) ++merges;
        benchmark::DoNotOptimize(board.EndChain());
    }
    state.counters["merges"] = merges;
}
BENCHMARK(BM_MergeWholeChainOnAFullBoard);

} // namespace

BENCHMARK_MAIN();
