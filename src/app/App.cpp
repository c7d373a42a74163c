#include "app/App.h"

#include "app/DiceTableScene.h"
#include "app/GalleryScene.h"
#include "app/GameRuntime.h"
#include "app/NavigationLabScene.h"
#include "app/ScriptRunner.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Display.h"
#include "game/PeriodScore.h"
#include "game/rules/GameDefine.h"
#include "storage/BundleSystem.h"
#include "toolkit/Log.h"
#include "toolkit/TraceWriter.h"
#include "util/Console.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

namespace brindo {
namespace {

constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;

void RegisterScenes(SceneManager& scenes)
{
    scenes.Register(GalleryScene::NAME, &GalleryScene::Build);
    scenes.Register(DiceTableScene::NAME, &DiceTableScene::Build);
    NavigationLabScene::Register(scenes);
}

// Sleeps away what is left of the frame, so a real-time run does not spin.
void PaceFrame(std::chrono::steady_clock::time_point frameStart)
{
    const auto budget = std::chrono::duration<double>(TARGET_FRAME_SECONDS);
    const auto elapsed = std::chrono::steady_clock::now() - frameStart;
    if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "brindo: %s\n", message.c_str());
    return 2;
}

// The records the game keeps across runs, loaded once per process.
void LoadRecords()
{
    BundleSystem& bundles = BundleSystem::Instance();
    bundles.Clear();
    bundles.Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
    bundles.Load();
}

} // namespace

int App::Run()
{
    if (!_options.dataDirectory.empty()) Application::SetDataDirectory(_options.dataDirectory);
    Log::SetLevel(Log::LogLevel::Information);

    ScriptParseResult script;
    if (!_options.script.empty()) {
        script = ScriptParser::ParseFile(_options.script);
        if (!script.error.empty()) return Fail(script.error);
    }
    if (!_options.trace.empty() && !TraceWriter::Open(_options.trace)) return Fail("cannot write " + _options.trace);

    // Declared before the runtime: a script still waiting when the engine
    // shuts down is resumed as cancelled and must find its runner alive.
    std::optional<ScriptRunner> runner;
    try {
        GameRuntime runtime(_options);
        return RunFrames(runtime, std::move(script.actions), runner);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int App::RunFrames(GameRuntime& runtime, std::vector<ScriptAction> actions, std::optional<ScriptRunner>& runner)
{
    Engine& engine = runtime.engine();
    LoadRecords();
    GameObject& console = GameObject::Create("Console");
    console.AddComponent<Console>();
    GameObject::DontDestroyOnLoad(console);
    RegisterScenes(engine.scenes());
    // Until the title and game pages exist, the development table is where a run starts.
    const std::string scene = _options.scene.empty() ? DiceTableScene::NAME : _options.scene;
    if (!engine.scenes().IsRegistered(scene)) return Fail("no scene is called " + scene);
    engine.scenes().LoadScene(scene);
    Log::Info("App", "Brindo " + Application::Version() + " in scene " + scene + "; data in " +
                         Application::PersistentDataPath());

    if (!actions.empty()) {
        runner.emplace(std::move(actions), runtime.display());
        runner->RunAsync().Forget();
    }
    const bool paced = !_options.fixedDeltaTime;
    for (long frame = 0; !engine.IsQuitRequested(); ++frame) {
        if (_options.frames && frame >= *_options.frames) break;
        const auto frameStart = std::chrono::steady_clock::now();
        runtime.Step();
        if (paced) PaceFrame(frameStart);
    }
    if (!_options.screenshot.empty() && !runtime.display().SaveScreenshot(_options.screenshot)) {
        return Fail("cannot write the screenshot " + _options.screenshot);
    }
    TraceWriter::Close();
    if (runner && !runner->failure().empty()) return Fail(runner->failure());
    return 0;
}

} // namespace brindo
