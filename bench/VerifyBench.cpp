// Verification cost on one core: the recorded held match (three rolls a
// turn, holds between them) recomputed from its move log, with and without
// reading the JSON first (target: at least 100,000 matches a second).
#include "game/rules/MatchMoveLogJson.h"
#include "game/rules/MatchVerifier.h"
#include "platform/json/Json.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace brindo;

namespace {

std::string RecordedText()
{
    std::ifstream in(BRINDO_MOVE_LOG);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

MatchMoveLog RecordedLog()
{
    JsonResult<MatchMoveLog> log = MatchMoveLogJson::Parse(RecordedText());
    if (!log || !MatchVerifier::Verify(*log.value).verified) throw std::runtime_error("the recorded match does not verify");
    return *log.value;
}

void BM_VerifyMatch(benchmark::State& state)
{
    const MatchMoveLog log = RecordedLog();
    for (auto _ : state) benchmark::DoNotOptimize(MatchVerifier::Verify(log));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_VerifyMatch)->Unit(benchmark::kMicrosecond);

void BM_ReadAndVerifyMatch(benchmark::State& state)
{
    const std::string text = RecordedText();
    for (auto _ : state) benchmark::DoNotOptimize(MatchVerifier::Verify(*MatchMoveLogJson::Parse(text).value));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadAndVerifyMatch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
