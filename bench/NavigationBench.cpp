// Navigator costs: one push and pop of a popup without a transition (frames
// it takes and heap allocations once the popup has been opened before, with
// a host that recycles released views), one frame of an idle navigator with
// five views open, and one branch change of the tree navigator without a
// transition (its frames and allocations, the pages recycled likewise).
#include "AllocationCounter.h"
#include "navigation/PageController.h"
#include "navigation/PopupController.h"
#include "navigation/SingleNavigation.h"
#include "navigation/TreeNavigation.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <map>

using namespace brindo;

namespace {

constexpr double FRAME = 1.0 / 60.0;

class BenchPopup : public PopupController {};
class BenchPage : public PageController {};

// An engine on a virtual clock with a navigator whose host keeps released views for reuse.
template <typename Navigator>
struct Host {
    Host() : engine(Settings())
    {
        Debug::SetEchoToStandardError(false);
        engine.scenes().Register("Bench", [] {});
        engine.scenes().LoadScene("Bench");
        engine.Step(0);
        nav = &GameObject::Create<RectTransform>("Navigator").AddComponent<Navigator>();
        nav->BuildLayers();
        nav->SpawnAsync = [this](const std::string& name, Transform* parent) { return Spawn(name, parent); };
        nav->Despawn = [this](GameObject& instance) {
            instance.SetActive(false);
            idle.emplace(instance.name(), instance.GetComponent<ViewController>());
        };
        engine.Step(FRAME);
    }

    static EngineSettings Settings()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        return settings;
    }

    Task<ViewController*> Spawn(std::string name, Transform* parent)
    {
        co_await NextFrame();
        if (auto found = idle.find(name); found != idle.end()) {
            ViewController* view = found->second;
            idle.erase(found);
            co_return view;
        }
        GameObject& object = GameObject::Create<RectTransform>(name, parent);
        if (name.starts_with("Popup")) co_return &object.AddComponent<BenchPopup>();
        co_return &object.AddComponent<BenchPage>();
    }

    static Configuration Request(const std::string& name, ContentLayer layer)
    {
        return Configuration::Builder().SetName(name, TemplateNaming::SameAsName).SetLayer(layer).Build();
    }

    // Runs frames until the task has ended; returns how many.
    int RunToEnd(Task<> task)
    {
        bool done = false;
        auto body = [&]() -> Task<> {
            co_await std::move(task);
            done = true;
        };
        body().Forget();
        int frames = 0;
        while (!done) {
            engine.Step(FRAME);
            ++frames;
        }
        return frames;
    }

    Engine engine;
    Navigator* nav = nullptr;
    std::multimap<std::string, ViewController*> idle;
};

using SingleHost = Host<SingleNavigation>;

Task<> Open(SingleHost& host, std::string name, ContentLayer layer)
{
    co_await host.nav->PushAsync(SingleHost::Request(name, layer));
}

void BM_PushAndPopPopup(benchmark::State& state)
{
    SingleHost host;
    host.RunToEnd(Open(host, "Title", ContentLayer::Page));
    host.RunToEnd(Open(host, "PopupPause", ContentLayer::Popup));
    host.RunToEnd(host.nav->PopAsync());
    std::size_t allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        frames += host.RunToEnd(Open(host, "PopupPause", ContentLayer::Popup));
        frames += host.RunToEnd(host.nav->PopAsync());
        allocations += bench::AllocationCount() - before;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / iterations;
    state.counters["allocations"] = static_cast<double>(allocations) / iterations;
}
BENCHMARK(BM_PushAndPopPopup);

void BM_IdleFrameWithFiveViews(benchmark::State& state)
{
    SingleHost host;
    host.RunToEnd(Open(host, "Title", ContentLayer::Page));
    for (int i = 0; i < 4; ++i) host.RunToEnd(Open(host, "Popup" + std::to_string(i), ContentLayer::Popup));
    for (auto _ : state) host.engine.Step(FRAME);
    state.counters["views"] = static_cast<double>(host.nav->ViewStack().size());
}
BENCHMARK(BM_IdleFrameWithFiveViews);

using TreeHost = Host<TreeNavigation>;

Task<> ChangeBranchTo(TreeHost& host, std::string name)
{
    co_await host.nav->ChangeBranch(TreeHost::Request(name, ContentLayer::Page));
}

// Home is the root; each iteration changes from one branch to the other, the new page a recycled one.
void BM_TreeBranchChange(benchmark::State& state)
{
    TreeHost host;
    host.RunToEnd([&]() -> Task<> { co_await host.nav->PushRootAsync(TreeHost::Request("Home", ContentLayer::Page)); }());
    host.RunToEnd(ChangeBranchTo(host, "Shop"));
    host.RunToEnd(ChangeBranchTo(host, "Bag"));
    std::size_t allocations = 0;
    int frames = 0;
    bool toShop = true;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        frames += host.RunToEnd(ChangeBranchTo(host, toShop ? "Shop" : "Bag"));
        allocations += bench::AllocationCount() - before;
        toShop = !toShop;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = static_cast<double>(frames) / iterations;
    state.counters["allocations"] = static_cast<double>(allocations) / iterations;
}
BENCHMARK(BM_TreeBranchChange);

} // namespace

BENCHMARK_MAIN();
