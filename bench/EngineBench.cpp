// Frame-loop costs: a busy frame (1,000 updating components and 1,000
// tasks waiting on delays) and the allocations of a frame in which
// nothing happens.
#include "AllocationCounter.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <benchmark/benchmark.h>

using namespace brindo;

namespace {

// Gives each object a minimal Update, so a frame's cost is mostly the engine's own calling work.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::DeltaTime(); }
};

// A billion seconds outlasts any run at 1/60 s a frame, so only the token ends the wait. It is
// taken by value, so the suspended coroutine keeps its own copy.
Task<> WaitLong(CancellationToken token) { co_await Delay(1e9f, token); }

std::unique_ptr<Engine> MakeEngine()
{
    EngineSettings settings;
    settings.virtualClock = true;
    auto engine = std::make_unique<Engine>(settings);
    engine->scenes().Register("Bench", [] {});
    engine->scenes().LoadScene("Bench");
    engine->Step(0);
    return engine;
}

void BM_BusyFrame(benchmark::State& state)
{
    auto engine = MakeEngine();
    CancellationTokenSource stop;
    for (int i = 0; i < 1000; ++i) {
        GameObject::Create("spinner").AddComponent<Spinner>();
        WaitLong(stop.Token()).Forget();
    }
    // An untimed frame takes the first-frame work of the new components and tasks out of the
    // measurement.
    engine->Step(1.0 / 60);
    for (auto _ : state) engine->Step(1.0 / 60);
    // Cancels the 1,000 waits, then runs one more frame while the engine and the token source
    // still exist.
    stop.Cancel();
    engine->Step(1.0 / 60);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameAllocations(benchmark::State& state)
{
    auto engine = MakeEngine();
    // These objects still have an Update that adds to a float, so the frame is idle only in that
    // nothing else happens.
    for (int i = 0; i < 100; ++i) GameObject::Create("idle").AddComponent<Spinner>();
    engine->Step(1.0 / 60);
    std::size_t allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        // Only the step lies between the two readings, so the benchmark's own bookkeeping isn't
        // counted.
        const std::size_t before = bench::AllocationCount();
        engine->Step(1.0 / 60);
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
