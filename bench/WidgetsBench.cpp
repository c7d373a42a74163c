// The Gallery's widgets card with every widget moving: each frame a finger
// presses or releases one of the buttons in turn (press scales, cool-downs,
// tints), a segment of the radio group changes every few frames (the
// on-group fades), and the card's demo steps every 0.1 s, so the progress
// bars fill, the score counts, the stars change and the blur fades all the
// time. Measured: one frame's update, layout, events and draw-list build,
// with heap allocations per frame; and the same frame drawn offscreen in
// software at 540 × 960 (which includes reading back and blurring the pane).
#include "AllocationCounter.h"
#include "app/GalleryWidgetsCard.h"
#include "app/GalleryWidgetsDemo.h"
#include "platform/core/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/DrawSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "ui/QelToggle.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace brindo;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float DEMO_STEP = 0.1f;
constexpr int FRAMES_PER_SEGMENT = 8;

// The screen centre of the card's element with this name.
Vector2 CenterOf(const std::string& name)
{
    Transform* found = GameObject::Find("WidgetsCard")->transform().Find(name);
    return static_cast<RectTransform*>(found)->WorldRect().Center();
}

class WidgetsCard {
public:
    WidgetsCard() : engine(Settings())
    {
        Debug::SetEchoToStandardError(false);
        engine.scenes().Register("Bench", [] {});
        engine.scenes().LoadScene("Bench");
        engine.Step(0);
        display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
        events = std::make_unique<EventSystem>();
        GameObject& gallery = UIFactory::CreateCanvas("Gallery", 10);
        GameObject& card = GalleryWidgetsCard::Build(gallery.transform());
        card.GetComponent<GalleryWidgetsDemo>()->step = DEMO_STEP;
        card.SetActive(true);
        engine.Step(FRAME);
        for (const char* name : {"QelButtonClick", "QelButtonDown", "QelButtonUp", "Face",
                                 "ScaledButton", "AtlasButton"}) {
            buttons.push_back(CenterOf(name));
        }
        for (const char* name : {"Segment Easy", "Segment Normal", "Segment Hard"}) {
            segments.emplace_back(card.transform().Find(name)->gameObject().GetComponent<QelToggle>());
        }
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~WidgetsCard()
    {
        events.reset();
        display.reset();
    }

    void Frame()
    {
        ++frame;
        InputState& input = engine.input();
        if (frame % 2 == 1) {
            input.Press(0, buttons[static_cast<std::size_t>(frame / 2) % buttons.size()]);
        } else {
            input.Release(0, buttons[static_cast<std::size_t>(frame / 2 - 1) % buttons.size()]);
        }
        if (frame % FRAMES_PER_SEGMENT == 0) {
            const auto next = static_cast<std::size_t>(frame / FRAMES_PER_SEGMENT) % segments.size();
            if (QelToggle* toggle = segments[next].Get()) toggle->SetIsOn(true);
        }
        engine.Step(FRAME);
    }

    static EngineSettings Settings()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        return settings;
    }

    Engine engine;
    std::unique_ptr<Display> display;
    std::unique_ptr<EventSystem> events;
    std::vector<Vector2> buttons;
    std::vector<Handle<QelToggle>> segments;
    DrawList list;
    long frame = 0;
};

void BM_WidgetsCardFrame(benchmark::State& state)
{
    WidgetsCard card;
    const std::size_t before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        card.Frame();
        DrawSystem::Build(card.list);
        benchmark::DoNotOptimize(card.list.commands().data());
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["commands"] = static_cast<double>(card.list.commands().size());
}
BENCHMARK(BM_WidgetsCardFrame)->Unit(benchmark::kMicrosecond);

void BM_WidgetsCardSoftwareFrame540x960(benchmark::State& state)
{
    WidgetsCard card;
    card.display->drawSystem().RenderNow();
    for (auto _ : state) {
        card.Frame();
        card.display->drawSystem().RenderNow();
    }
}
BENCHMARK(BM_WidgetsCardSoftwareFrame540x960)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
