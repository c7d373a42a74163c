// Text layout costs with the tutorial's own texts in each of the game's
// eight languages: laying out one page's explanation at the tutorial
// popup's size on a 540 × 960 screen (23 px in a 400 px wide box), and a
// frame of the popup's explanation label turning to the next page (its
// best fit tries sizes between 23 and 46 units, then the draw list is built).
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/render/Display.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawSystem.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace brindo;

namespace {

// Times text layout per language, first by calling LayoutText directly and then through a label in
// a running engine. The benchmark's argument picks the language, whose page texts are fetched
// before timing starts. Each loop then cycles through those texts, so consecutive iterations work
// on different pages.
constexpr int PAGE_COUNT = 5;
constexpr float INFO_FONT_SIZE = 46;
constexpr Vector2 INFO_SIZE = {800, 440};

// The argument is used as an index without a range check, so the DenseRange(0, 7) registrations
// need at least eight languages in the list.
const LocalizationLanguage& LanguageAt(const benchmark::State& state)
{
    return Localization::GameLanguages()[static_cast<std::size_t>(state.range(0))];
}

// Switches the language of the shared Localization::Main() and leaves it switched. Each benchmark
// run calls this again, so it doesn't depend on the language of the run before.
std::vector<std::string> TutorialTexts(const std::string& languageName)
{
    Localization& localization = Localization::Main();
    localization.SetCurrentLanguage(languageName);
    std::vector<std::string> texts;
    for (int page = 0; page < PAGE_COUNT; ++page) {
        texts.push_back(localization.GetTranslation("TUTORIAL/TUTORIAL_INFO_" + std::to_string(page), 300));
    }
    return texts;
}

void BM_TutorialTextLayout(benchmark::State& state)
{
    const LocalizationLanguage& language = LanguageAt(state);
    const std::vector<std::string> texts = TutorialTexts(language.name);
    TextSettings settings;
    settings.language = language.code;
    settings.fontSize = INFO_FONT_SIZE;
    settings.pixelsPerUnit = 0.5f;
    // Converts units to pixels with the same scale as the font: 46 units become 23 px and 800
    // units become 400 px. Changing one without the other would move the line breaks.
    settings.wrapWidth = INFO_SIZE.x * settings.pixelsPerUnit;
    std::size_t page = 0;
    int lines = 0;
    for (auto _ : state) {
        settings.text = texts[page++ % texts.size()];
        const auto block = LayoutText(settings);
        lines += block->lineCount;
        benchmark::DoNotOptimize(block->runs.data());
    }
    state.SetLabel(language.code);
    // An average over all iterations. Pages of 3, 4, 4, 5 and 4 lines would give 4, with a small
    // shift when the run stops partway through a cycle.
    state.counters["lines/page"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TutorialTextLayout)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

EngineSettings VirtualClock()
{
    EngineSettings settings;
    settings.virtualClock = true;
    return settings;
}

void BM_TutorialPageTurnFrame(benchmark::State& state)
{
    const LocalizationLanguage& language = LanguageAt(state);
    const std::vector<std::string> texts = TutorialTexts(language.name);
    Engine engine(VirtualClock());
    engine.scenes().Register("Bench", [] {});
    engine.scenes().LoadScene("Bench");
    engine.Step(0);
    auto display = Display::Create({.mode = DisplayMode::Headless, .width = 540, .height = 960});
    GameObject& canvas = UIFactory::CreateCanvas("Canvas");
    Text& info = UIFactory::CreateText("InfoText", canvas.transform(), texts.front(), INFO_FONT_SIZE);
    info.resizeTextForBestFit = true;
    info.resizeTextMaxSize = static_cast<int>(INFO_FONT_SIZE);
    // Integer division gives 23 as the smallest size best fit may choose.
    info.resizeTextMinSize = static_cast<int>(INFO_FONT_SIZE) / 2;
    info.alignment = TextAnchor::MiddleCenter;
    info.rectTransform().Place({0.5f, 0.5f}, INFO_SIZE);
    DrawList list;
    std::size_t page = 0;
    for (auto _ : state) {
        // The label was created with page 0, so page is raised before it is used: the first timed
        // frame already shows page 1 and has a new text to lay out.
        info.text = texts[++page % texts.size()];
        engine.Step(1.0 / 60);
        // Built after the step, so the list is made from the label's new text. The same list
        // object is reused for each frame.
        DrawSystem::Build(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.SetLabel(language.code);
}
BENCHMARK(BM_TutorialPageTurnFrame)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
