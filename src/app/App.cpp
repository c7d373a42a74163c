#include "app/App.h"

#include "app/DiceTableScene.h"
#include "app/MergeTableScene.h"
#include "app/GalleryScene.h"
#include "app/GameRuntime.h"
#include "app/MatchMoveRecorder.h"
#include "app/MatchTrace.h"
#include "app/MoveLogVerification.h"
#include "app/MonkeyRun.h"
#include "app/NavigationLabScene.h"
#include "app/QuitSignals.h"
#include "app/RunStats.h"
#include "app/ScriptRunner.h"
#include "app/TraceWriter.h"
#include "app/TreeNavigationLabScene.h"
#include "apphelpers/MMVibrationPatternSet.h"
#include "game/rules/GameDefine.h"
#include "navigation/Configuration.h"
#include "navigation/SingleNavigation.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/AssetPaths.h"
#include "platform/device/Application.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/StoredFile.h"
#include "platform/render/Display.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/tournament/TournamentScreens.h"
#include "screens/EntryPointSceneController.h"
#include "screens/GameScene.h"
#include "screens/GameScenes.h"
#include "screens/GameViews.h"
#include "screens/NavigatorLayout.h"
#include "screens/ProjectInstaller.h"
#include "services/ServerConnector.h"
#include "services/ServerHelper.h"
#include "toolkit/Log.h"
#include "util/Console.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

namespace brindo {
namespace {

constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;
constexpr const char* MERGE_GAME_SCENE = "MergeGame";

void RegisterScenes(SceneManager& scenes)
{
    GameScenes::Register(scenes);
    scenes.Register(GalleryScene::NAME, &GalleryScene::Build);
    scenes.Register(DiceTableScene::NAME, &DiceTableScene::Build);
    scenes.Register(MergeTableScene::NAME, &MergeTableScene::Build);
    NavigationLabScene::Register(scenes);
    TreeNavigationLabScene::Register(scenes);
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

// The standard data folder, when it cannot be used, is reported and the run
// keeps its records in memory (the title page tells the player).
void KeepRecordsInMemory(const std::string& problem)
{
    StoredFile::SetKeptInMemory(!problem.empty());
    if (problem.empty()) return;
    Log::Error("App", "The data folder " + Application::PersistentDataPath() + " cannot be used: " + problem +
                          ". Settings and records are kept in memory only and are lost at exit.");
}

// The process-wide parts of the game: the project bindings, the navigator
// with the view factory, the backend connector and the tournament
// platform's screens.
void StartProject(ProjectInstaller& installer)
{
    ProjectContext& project = ProjectContext::Create();
    project.AddInstaller(installer);
    project.Run();
    NavigatorLayout::Build();
    installer.Start();
    ServerConnector::Instance().serverUrl = ServerHelper::Url();
    TournamentScreens::Create();
}

// The scene a run starts in: the boot scene unless one is named. "MergeGame"
// is the game scene playing the block-merge board.
std::string FirstSceneName(const std::string& asked)
{
    if (asked.empty()) return GameScenes::BOOT;
    if (asked != MERGE_GAME_SCENE) return asked;
    GameDefine::GAME_MODE = eGameMode::BlockMerge;
    return GameScene::NAME;
}

// The boot scene and the development scenes load by themselves; the road's
// other scenes are entered through the navigator, as the game enters them.
void OpenFirstScene(SceneManager& scenes, const std::string& scene)
{
    if (!GameScenes::IsNavigated(scene)) {
        if (scene != GameScenes::BOOT) EntryPointSceneController::LoadStoredData();
        scenes.LoadScene(scene);
        return;
    }
    EntryPointSceneController::LoadStoredData();
    SingleNavigation::Instance()
        .ChangeSceneAsync(Configuration::Builder().SetName(scene, TemplateNaming::SameAsName).Build())
        .Forget();
}

} // namespace

int App::Run()
{
    if (!_options.dataDirectory.empty()) Application::SetDataDirectory(_options.dataDirectory);
    Log::SetLevel(Log::LogLevel::Information);
    const std::string folderProblem = Application::PersistentDataProblem();
    if (!folderProblem.empty() && !_options.dataDirectory.empty()) {
        return Fail("cannot use the data folder " + Application::PersistentDataPath() + ": " + folderProblem);
    }
    KeepRecordsInMemory(folderProblem);
    PlayerPrefs::Load();

    ScriptParseResult script;
    if (!_options.script.empty()) {
        script = ScriptParser::ParseFile(_options.script);
        if (!script.error.empty()) return Fail(script.error);
    }
    if (_options.monkey && !_options.script.empty()) return Fail("--monkey and --script cannot be used together");
    if (!_options.trace.empty() && !TraceWriter::Open(_options.trace)) return Fail("cannot write " + _options.trace);
    const MatchTrace trace;
    const MatchMoveRecorder moveRecorder;
    TournamentPlatform::Main().SetMoveLogCheck(MoveLogVerification::IsVerified);

    // Declared before the runtime: a script still waiting when the engine
    // shuts down is resumed as cancelled and must find its runner alive.
    std::optional<ScriptRunner> runner;
    std::optional<MonkeyRun> monkey;
    try {
        ProjectInstaller installer(GameViews::Create(), std::make_shared<const MMVibrationPatternSet>(
                                                            MMVibrationPatternSet::Load(AssetsRoot() / "haptics")));
        if (_options.dev) installer.runtimeLogLevel = Log::LogLevel::Verbose;
        const QuitSignals signals;
        GameRuntime runtime(_options);
        StartProject(installer);
        return RunFrames(runtime, std::move(script.actions), {runner, monkey});
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}

int App::RunFrames(GameRuntime& runtime, std::vector<ScriptAction> actions, Drivers drivers)
{
    Engine& engine = runtime.engine();
    // NOTE: the console lists the log, a match's seed too; it is for development runs only.
    if (_options.dev) {
        GameObject& console = GameObject::Create("Console");
        console.AddComponent<Console>();
        GameObject::DontDestroyOnLoad(console);
    }
    RegisterScenes(engine.scenes());
    const std::string scene = FirstSceneName(_options.scene);
    if (!engine.scenes().IsRegistered(scene)) return Fail("no scene is called " + scene);
    OpenFirstScene(engine.scenes(), scene);
    Log::Info("App", "Brindo " + Application::Version() + " in scene " + scene + "; data in " +
                         Application::PersistentDataPath());

    std::optional<ScriptRunner>& runner = drivers.runner;
    std::optional<MonkeyRun>& monkey = drivers.monkey;
    if (!actions.empty()) {
        runner.emplace(std::move(actions), runtime.display());
        runner->RunAsync().Forget();
    }
    if (_options.monkey) {
        monkey.emplace(*_options.monkey, _options.frames, runtime.display());
        monkey->Start();
    }
    const bool paced = !_options.fixedDeltaTime;
    RunStats stats;
    for (long frame = 0; !engine.IsQuitRequested(); ++frame) {
        if (_options.frames && frame >= *_options.frames) break;
        const auto frameStart = std::chrono::steady_clock::now();
        runtime.Step();
        if (_options.stats) stats.AddFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count());
        if (monkey) monkey->AfterFrame();
        if (QuitSignals::Received()) engine.Quit();
        const bool last = _options.frames && frame + 1 >= *_options.frames;
        if (paced && !last) PaceFrame(frameStart);
    }
    // Every way out of the loop is a clean exit: the exit popup, the window's
    // close, a quit signal, the end of a script or of the frame budget.
    PlayerPrefs::Save();
    if (!_options.screenshot.empty() && !runtime.display().SaveScreenshot(_options.screenshot)) {
        return Fail("cannot write the screenshot " + _options.screenshot);
    }
    TraceWriter::Close();
    if (_options.stats) std::printf("%s\n", stats.Summary().c_str());
    if (runner && !runner->failure().empty()) return Fail(runner->failure());
    if (const std::string broken = monkey ? monkey->Finish(Application::PersistentDataPath()) : ""; !broken.empty()) {
        return Fail(broken);
    }
    return 0;
}

} // namespace brindo
