// Dice tray physics: one simulation step of five tumbling dice inside four
// walls (the tray of a roll), and the heap allocations such a step makes
// in our own code.
#include "AllocationCounter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace brindo;

namespace {

struct Tray {
    Tray()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        engine = std::make_unique<Engine>(settings);
        engine->scenes().Register("Bench", [] {});
        engine->scenes().LoadScene("Bench");
        engine->Step(0);
        world = std::make_unique<PhysicsWorld>(PhysicsSettings{.gravity = {0, 0}});
        // Centre and size of each wall of a 5 x 4 metre tray.
        const Vector2 walls[][2] = {
            {{0, 2}, {5, 0.2f}}, {{0, -2}, {5, 0.2f}}, {{2.6f, 0}, {0.2f, 4}}, {{-2.6f, 0}, {0.2f, 4}}};
        for (const auto& wall : walls) {
            auto& box = GameObject::Create("wall").AddComponent<BoxCollider2D>();
            box.transform().SetPosition(wall[0]);
            box.SetSize(wall[1]);
            box.SetBounciness(0.6f);
        }
        for (int i = 0; i < 5; ++i) {
            GameObject& die = GameObject::Create("die");
            die.transform().SetPosition({-1.5f + 0.75f * static_cast<float>(i), 0});
            auto& body = die.AddComponent<Rigidbody2D>();
            body.SetDrag(1.5f);
            die.AddComponent<CircleCollider2D>().SetRadius(0.25f);
            dice.push_back(&body);
        }
    }

    ~Tray()
    {
        dice.clear();
        world.reset();
    }

    void Throw()
    {
        for (std::size_t i = 0; i < dice.size(); ++i) {
            dice[i]->SetVelocity({0, 0});
            dice[i]->AddForce({300.0f + 100.0f * static_cast<float>(i), 250.0f}, ForceMode2D::Force);
        }
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<PhysicsWorld> world;
    std::vector<Rigidbody2D*> dice;
};

void BM_DiceTrayStep(benchmark::State& state)
{
    Tray tray;
    long steps = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        if (steps % 100 == 0) tray.Throw();  // keep them tumbling, as a roll does for two seconds
        const std::size_t before = bench::AllocationCount();
        tray.world->Simulate(0.02f);
        allocations += bench::AllocationCount() - before;
        ++steps;
    }
    state.counters["allocations/step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_DiceTrayStep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
