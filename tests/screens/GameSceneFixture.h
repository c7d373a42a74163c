// Test support for the game scene: the real scene (camera, world with the
// dice tray, match driver, installers) entered through a navigator whose
// views — the game page, the result popup and a stand-in pause popup — are
// made through the scene's container, as the game makes them. A local
// tournament platform runs a match, so the result popup can submit.
#pragma once

#include "TestEngine.h"

#include "apphelpers/DataHelper.h"
#include "game/dice/DiceMatchController.h"
#include "game/GameMasterController.h"
#include "game/GameViewModel.h"
#include "game/PeriodScore.h"
#include "game/TimeManager.h"
#include "game/rules/GameDefine.h"
#include "navigation/NavigationHelper.h"
#include "navigation/PopupController.h"
#include "navigation/SingleNavigation.h"
#include "navigation/ViewSpawner.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/GamePageController.h"
#include "screens/GamePageLayout.h"
#include "screens/GameScene.h"
#include "screens/ResultPopupController.h"
#include "screens/ResultPopupLayout.h"
#include "screens/TutorialPopupController.h"
#include "storage/BundleSystem.h"
#include "toolkit/Log.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace brindo::testing {

// Stands in for the pause and tutorial popups: the tests only see that they opened.
class StandInPopup final : public PopupController {};

// Hears the platform's calls and does nothing with them.
class QuietMatchDelegate final : public TournamentMatchDelegate {
public:
    void OnMatchWillBegin(const TournamentMatch&) override {}
    void OnPlatformWillExit() override {}
    void OnProgressionRoomEnter() override {}
};

// Collects the log lines written while it lives (at verbose level).
class LogLines {
public:
    LogLines()
        : _listener(Debug::Listen([this](const std::string& message, const std::string&, LogType) {
              lines.push_back(message);
          }))
    {
        Log::SetLevel(Log::LogLevel::Verbose);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    ~LogLines() { Log::SetLevel(Log::LogLevel::None); }

    [[nodiscard]] int Count(const std::string& part) const
    {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::vector<std::string> lines;

private:
    DebugListener _listener;
};

class GameSceneTest : public EngineTest {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr const char* VIEW_FOLDER = "GameSceneTest";

    // The tutorial counts as seen unless `tutorialSeen` is off.
    explicit GameSceneTest(int playTime = 300, bool tutorialSeen = true)
    {
        std::filesystem::remove_all(dataFolder);
        Application::SetDataDirectory(dataFolder.string());
        BundleSystem::Instance().Clear();
        BundleSystem::Instance().Register<PeriodScore>(GameDefines::PeriodScoreBundleName);
        BundleSystem::Instance().Register<MergePeriodScore>(GameDefines::MergePeriodScoreBundleName);
        BundleSystem::Instance().Load();
        PlayerPrefs::DeleteKey(TutorialPopupController::TUTORIAL_REVIEW_KEY);
        if (tutorialSeen) TutorialPopupController::SaveTutorialReview();
        GameDefine::PLAY_TIME = playTime;
        RegisterViews();
        nav.BuildLayers();
        nav.SpawnAsync = [](const std::string& name, Transform* parent) { return SpawnInScene(name, parent); };
        nav.Despawn = ViewSpawner::Destroying();
        engine.scenes().Register(GameScene::NAME, &GameScene::Build);
        engine.scenes().Register(NavigationHelper::ToName(NavigationHelper::Scene::Blank), [] {});
    }

    ~GameSceneTest() override
    {
        GameDefine::PLAY_TIME = 300;
        BundleSystem::Instance().Clear();
        std::filesystem::remove_all(dataFolder);
    }

    // Enters the game scene through the navigator and runs until the page is shown.
    GamePageController& EnterGame()
    {
        NavigationHelper::ChangeScene(NavigationHelper::Scene::Game, nullptr, TransitionType::None);
        for (int i = 0; i < 30 && Page() == nullptr; ++i) Frames(1, FRAME);
        EXPECT_NE(Page(), nullptr);
        return *Page();
    }

    // Enters the game and runs until the clock runs (after the ready and start overlays).
    GamePageController& StartMatch()
    {
        GamePageController& page = EnterGame();
        for (int i = 0; i < 400 && !Master().timeManager().CancellationToken().CanBeCanceled(); ++i) {
            Frames(1, FRAME);
        }
        return page;
    }

    // The platform runs a match, so submissions are answered; the first `failures` fail.
    void BeginPlatformMatch(int failures)
    {
        TournamentPlatform& platform = TournamentPlatform::Main();
        platform.Launch(matchDelegate);
        platform.SetFailSubmissions(0);
        platform.StartMatch(platform.Tournaments().front(), 7u);
        platform.SetFailSubmissions(failures);
        Frames(2, FRAME);
    }

    [[nodiscard]] GamePageController* Page() const
    {
        return NavigationHelper::GetViewController<GamePageController>(NavigationHelper::Page::GamePage);
    }
    [[nodiscard]] ResultPopupController* Result() const
    {
        return NavigationHelper::GetViewController<ResultPopupController>(NavigationHelper::Popup::ResultPopup);
    }
    [[nodiscard]] GameMasterController& Master() const { return Page()->gameMasterController(); }
    [[nodiscard]] DiceMatchController& Dice() const { return SceneContainer().Resolve<DiceMatchController>(); }
    [[nodiscard]] DiContainer& SceneContainer() const
    {
        return GameObject::FindObjectOfType<SceneContext>()->Container();
    }

    [[nodiscard]] int CountOnStack(const std::string& name) const
    {
        return static_cast<int>(std::count_if(nav.ViewStack().begin(), nav.ViewStack().end(),
                                              [&](const ViewDescription& record) { return record.Name == name; }));
    }

    // Runs frames for `seconds` of game time.
    void Run(double seconds, double frame = FRAME)
    {
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) Frames(1, frame);
    }

    const std::filesystem::path dataFolder =
        std::filesystem::temp_directory_path() / ("brindo-game-scene-" + std::to_string(::getpid()));
    PhysicsWorld physics{PhysicsSettings{.gravity = {0, 0}}};
    SingleNavigation& nav = UIFactory::CreateCanvas("Navigator").AddComponent<SingleNavigation>();
    QuietMatchDelegate matchDelegate;

private:
    static void RegisterViews()
    {
        const std::string folder = std::string(VIEW_FOLDER) + "/";
        Resources::RegisterTemplate(folder + "GamePage", &GamePageLayout::Build);
        Resources::RegisterTemplate(folder + "ResultPopup", &ResultPopupLayout::Build);
        for (const char* name : {"PausePopup", "TutorialPopup"}) {
            Resources::RegisterTemplate(folder + name, [name](Transform* parent) -> GameObject& {
                GameObject& root = GameObject::Create<RectTransform>(name, parent);
                root.AddComponent<StandInPopup>();
                return root;
            });
        }
    }

    // Views are made through the container of the scene that runs when they are asked for.
    static Task<ViewController*> SpawnInScene(const std::string& name, Transform* parent)
    {
        DiContainer& container = GameObject::FindObjectOfType<SceneContext>()->Container();
        return ViewSpawner::FromTemplates(container, VIEW_FOLDER)(name, parent);
    }
};

} // namespace brindo::testing
