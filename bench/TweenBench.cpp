// Cost of one frame's tween update with 1,000 running tweens, and the heap
// allocations that frame makes (none are expected once the tweens run).
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

namespace {

long g_allocations = 0;

} // namespace

// NOTE: replacing the global operators with malloc and free is sound, but GCC
// flags the pair when it inlines both into one function.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace brindo {
namespace {

constexpr int TWEEN_COUNT = 1000;
constexpr double FRAME = 1.0 / 60.0;

struct TweenWorld {
    TweenWorld() : engine(Settings())
    {
        engine.scenes().Register("Bench", [] {});
        engine.scenes().LoadScene("Bench");
        engine.Step(0);
    }
    static EngineSettings Settings()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        return settings;
    }
    Engine engine;
};

void Report(benchmark::State& state, long allocations)
{
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = TWEEN_COUNT;
}

// 1,000 objects, each moving back and forth forever.
void AddTransformMoves()
{
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        Transform& transform = GameObject::Create("moved").transform();
        DOMove(transform, {100, 50, 0}, 2).SetLoops(Tween::INFINITE_LOOPS, LoopType::Yoyo).SetEase(Ease::OutBack);
    }
}

// Times the manager's update alone, once the tweens have run their first frame.
void MeasureUpdates(benchmark::State& state, TweenWorld& world)
{
    world.engine.Step(FRAME);
    TweenManager& manager = TweenManager::Current();
    const long before = g_allocations;
    for (auto _ : state) manager.OnFrame(FramePhase::Update);
    Report(state, g_allocations - before);
}

// Transform moves bound to their objects: the common case of the game's scenes.
void BM_TweenUpdate_TransformMoves(benchmark::State& state)
{
    TweenWorld world;
    AddTransformMoves();
    MeasureUpdates(state, world);
}
BENCHMARK(BM_TweenUpdate_TransformMoves);

// Free value tweens through a getter and setter, with half of them in unscaled time.
void BM_TweenUpdate_Values(benchmark::State& state)
{
    TweenWorld world;
    std::vector<float> values(TWEEN_COUNT);
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        DOTween::To([value] { return *value; }, [value](float next) { *value = next; }, 1.0f, 1)
            .SetLoops(Tween::INFINITE_LOOPS)
            .SetUpdate(i % 2 == 0 ? TweenTime::Scaled : TweenTime::Unscaled);
    }
    MeasureUpdates(state, world);
}
BENCHMARK(BM_TweenUpdate_Values);

// A whole engine frame with the 1,000 transform moves (the frame loop's own cost included).
void BM_EngineFrame_TransformMoves(benchmark::State& state)
{
    TweenWorld world;
    AddTransformMoves();
    world.engine.Step(FRAME);
    const long before = g_allocations;
    for (auto _ : state) world.engine.Step(FRAME);
    Report(state, g_allocations - before);
}
BENCHMARK(BM_EngineFrame_TransformMoves);

} // namespace
} // namespace brindo

BENCHMARK_MAIN();
