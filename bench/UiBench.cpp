// Interface frame costs on a screen of 300 elements (a grid of 50 cards,
// each a sliced panel, an icon, two labels and a progress bar): one
// frame's update, layout, event dispatch and draw-list build with a finger
// dragging over the cards and one label changing every frame; and a full
// offscreen software frame of the same screen at 540 × 960.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

using namespace brindo;

namespace {

// Builds a grid of cards under one canvas and times frames of it, with and without software
// rendering. Screen300 writes its own sprites to a temporary folder, creates the engine, display
// and event system, adds the cards and presses a finger down. Each call to Frame then moves that
// finger, changes one label and steps the engine. The benchmarks add either a draw-list build or a
// full render to that frame.
constexpr int COLUMNS = 5;
constexpr int ROWS = 10;
constexpr float CARD_WIDTH = 200;
constexpr float CARD_HEIGHT = 170;

void WriteSprites(const std::filesystem::path& root)
{
    // The folders must exist first, because an ofstream doesn't create them.
    std::filesystem::create_directories(root / "sprites" / "Bench");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before any sprite is loaded.
    std::ofstream(root / "sprites" / "Bench" / "panel.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120" data-slice="30">)"
           R"(<rect width="120" height="120" rx="28" fill="#ffffff"/></svg>)";
    std::ofstream(root / "sprites" / "Bench" / "icon.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
           R"(<rect x="4" y="4" width="92" height="92" rx="18" fill="#fff" stroke="#333" stroke-width="4"/>)"
           R"(<circle cx="30" cy="30" r="9" fill="#d22"/><circle cx="70" cy="70" r="9" fill="#d22"/></svg>)";
}

// One card: panel, icon, name, score and a progress bar (background and fill): six elements.
void AddCard(Transform& parent, int index)
{
    // Cards fill the grid row by row: index 7 is column 2, row 1, which places it at x = 20 + 400
    // = 420 and y = -240 - 170 = -410.
    const int column = index % COLUMNS;
    const int row = index / COLUMNS;
    Image& panel = UIFactory::CreateImage("Card", parent, Sprites::Load("Bench/panel"), {0.2f, 0.25f, 0.4f, 1});
    // The panel is 10 units smaller than its grid cell each way, 190 by 160, which leaves a gap
    // between neighbouring cards.
    panel.rectTransform().Place({0, 1}, {CARD_WIDTH - 10, CARD_HEIGHT - 10},
                                {20 + CARD_WIDTH * static_cast<float>(column), -240 - CARD_HEIGHT * static_cast<float>(row)});
    panel.gameObject().AddComponent<Button>();
    Image& icon = UIFactory::CreateImage("Icon", panel.transform(), Sprites::Load("Bench/icon"));
    icon.rectTransform().Place({0, 1}, {60, 60}, {12, -12});
    // The icon, labels and bars all turn this off so that the finger hits the panel beneath them,
    // which carries the Button.
    icon.raycastTarget = false;
    Text& name = UIFactory::CreateText("Name", panel.transform(), "Card " + std::to_string(index + 1), 30);
    name.rectTransform().Place({0, 1}, {100, 40}, {80, -20});
    name.color = Color::White();
    name.raycastTarget = false;
    Text& score = UIFactory::CreateText("Score", panel.transform(), std::to_string(index * 137) + " 점", 34);
    score.rectTransform().Place({0, 0}, {170, 44}, {12, 36});
    score.color = Color::White();
    score.raycastTarget = false;
    Image& bar = UIFactory::CreateImage("Bar", panel.transform(), nullptr, {1, 1, 1, 0.2f});
    bar.rectTransform().Place({0, 0}, {166, 14}, {12, 12});
    bar.raycastTarget = false;
    Image& fill = UIFactory::CreateImage("Fill", bar.transform(), nullptr, {0.4f, 0.8f, 0.4f, 1});
    fill.rectTransform().Stretch();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    // Repeats every ten cards, from 0 to 0.9: card index 7 is filled to 0.7 and index 10 is empty
    // again.
    fill.fillAmount = static_cast<float>(index % 10) / 10;
    fill.raycastTarget = false;
}

// The screen: a root canvas, a background and 50 cards (301 elements in all).
class Screen300 {
public:
    Screen300() : engine(Settings())
    {
        root = std::filesystem::temp_directory_path() / "brindo-bench-ui";
        WriteSprites(root);
        // Must come after the files are written and before AddCard, which loads the sprites by
        // paths relative to this root.
        Sprites::SetAssetsRoot(root);
        engine.scenes().Register("Bench", [] {});
        engine.scenes().LoadScene("Bench");
        engine.Step(0);
        display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
        events = std::make_unique<EventSystem>();
        GameObject& canvas = UIFactory::CreateCanvas("Canvas");
        UIFactory::CreateImage("Background", canvas.transform(), nullptr, {0.1f, 0.12f, 0.2f, 1})
            .rectTransform()
            .Stretch();
        for (int i = 0; i < COLUMNS * ROWS; ++i) AddCard(canvas.transform(), i);
        // Each card has a label named "Score"; the one found here becomes the changing counter and
        // the others keep their text. The result is used without a null check, so the cards must
        // be added first.
        counter = canvas.transform().Find("Score")->gameObject().GetComponent<Text>();
        // The finger goes down once and is not released, so the moves in Frame are a drag. The
        // frame that follows handles the press before any timing starts.
        engine.input().Press(0, {100, 700});
        Frame();
    }
    ~Screen300()
    {
        // Releases the event system and display before the sprite folder is deleted. The engine is
        // the first member, so it is destroyed after all the others.
        events.reset();
        display.reset();
        // With an error code, remove_all reports a failed deletion instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    // A frame with the finger moved and the counter label changed.
    void Frame()
    {
        ++frame;
        // x runs from 60 to 459 and y from 700 down to 651, each wrapping on its own period: frame
        // 450 gives x = 110 and y = 700.
        const float x = 60 + static_cast<float>(frame % 400);
        engine.input().Move(0, {x, 700 - static_cast<float>(frame % 50)});
        // The number differs in each frame, so the label's text changes every time.
        counter->text = std::to_string(frame) + " 점";
        engine.Step(1.0 / 60);
    }

    static EngineSettings Settings()
    {
        EngineSettings settings;
        settings.virtualClock = true;
        return settings;
    }

    Engine engine;
    std::filesystem::path root;
    std::unique_ptr<Display> display;
    std::unique_ptr<EventSystem> events;
    Text* counter = nullptr;
    DrawList list;
    long frame = 0;
};

void BM_UiFrameWithDrawList(benchmark::State& state)
{
    Screen300 screen;
    for (auto _ : state) {
        screen.Frame();
        DrawSystem::Build(screen.list);
        benchmark::DoNotOptimize(screen.list.commands().data());
    }
    // Taken from the list of the last timed frame, so it is a count for one frame and not a sum.
    state.counters["commands"] = static_cast<double>(screen.list.commands().size());
}
BENCHMARK(BM_UiFrameWithDrawList)->Unit(benchmark::kMicrosecond);

void BM_UiSoftwareFrame540x960(benchmark::State& state)
{
    Screen300 screen;
    // One render before the loop keeps the work of the first draw out of the timing.
    screen.display->drawSystem().RenderNow();
    for (auto _ : state) {
        screen.Frame();
        screen.display->drawSystem().RenderNow();
    }
    // Divides by the renderer's own frame count instead of the iterations, since RenderNow also
    // ran once before the loop.
    state.counters["drawCalls/frame"] = static_cast<double>(screen.display->renderer().stats().drawCalls) /
                                        static_cast<double>(screen.display->renderer().stats().frames);
}
BENCHMARK(BM_UiSoftwareFrame540x960)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
