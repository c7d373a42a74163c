// Test support for the game's side of the tournament: an engine stepped by
// hand with a real navigator, the scenes of the road as named empty scenes
// (the progression scene as it is built), a real audio manager with the
// game's sounds, a fresh preference store and a local platform in its
// folder, every log line captured, and the tournament controller talking to
// that platform.
#pragma once

#include "TestEngine.h"
#include "apphelpers/AppHelpersTest.h"

#include "apphelpers/AudioHelper.h"
#include "navigation/SingleNavigation.h"
#include "navigation/NavigationHelper.h"
#include "navigation/PageController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/ui/RectTransform.h"
#include "tournament/SkillzGameController.h"
#include "tournament/SkillzProgressionPageLayout.h"
#include "tournament/SkillzProgressionScene.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brindo::testing {

class TournamentGameTest : public EngineTest {
protected:
    TournamentGameTest()
    {
        AudioHelper::AddSoundGroups(audio, SOUNDS);
        for (NavigationHelper::Scene scene : {NavigationHelper::Scene::Blank, NavigationHelper::Scene::Title,
                                              NavigationHelper::Scene::Game}) {
            const std::string name = NavigationHelper::ToName(scene);
            engine.scenes().Register(name, [this, name] { scenes.push_back(name); });
        }
        engine.scenes().Register(NavigationHelper::ToName(NavigationHelper::Scene::SkillzProgression), [this] {
            scenes.push_back("SkillzProgression");
            SkillzProgressionScene::Build();
        });
        nav.BuildLayers();
        nav.SpawnAsync = [](const std::string& name, Transform* parent) { return SpawnView(name, parent); };
        nav.Despawn = [](GameObject& view) { GameObject::Destroy(view); };
        controller.UsePlatform(platform);
        Frames(1);
    }

    // Runs frames until the condition holds (at most `limit`).
    bool RunUntil(const std::function<bool()>& condition, int limit = 200)
    {
        for (int i = 0; i < limit && !condition(); ++i) Frames(1);
        return condition();
    }
    // Runs frames until the scene has loaded and the change has ended (clear `scenes` before asking for it).
    bool RunUntilScene(const std::string& name)
    {
        return RunUntil([&] { return !scenes.empty() && scenes.back() == name && !nav.IsBusy() &&
                                   nav.TransitionLockCount() == 0; });
    }
    // Runs the task to its end on the frame loop.
    void Await(Task<> task)
    {
        bool done = false;
        auto body = [&]() -> Task<> {
            co_await std::move(task);
            done = true;
        };
        body().Forget();
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    // The platform's matches begin from its lobby: hands over to it first.
    void Launch()
    {
        controller.ToGame("");
        ASSERT_TRUE(RunUntil([&] { return platform.CurrentScreen().Value() == TournamentScreen::Lobby; }));
    }

    [[nodiscard]] bool Logged(const std::string& line) const { return log.Count(line) > 0; }

    FreshPreferences preferences;
    const std::filesystem::path& folder = preferences.folder;
    CapturedLog log;
    AudioSwitchesReset switches;
    AudioManager audio;
    std::vector<std::string> scenes;
    SingleNavigation& nav = GameObject::Create<RectTransform>("Navigator").AddComponent<SingleNavigation>();
    TournamentPlatform platform{{.catalogFile = {}, .dataFolder = folder / "tournament"}};
    SkillzGameController& controller = SkillzGameController::Instance();

private:
    // The progression page as built; any other view is an empty page.
    static Task<ViewController*> SpawnView(std::string name, Transform* parent)
    {
        co_await NextFrame();
        if (name == NavigationHelper::ToName(NavigationHelper::Page::SkillzProgressionPage)) {
            co_return SkillzProgressionPageLayout::Build(parent).GetComponent<ViewController>();
        }
        co_return &GameObject::Create<RectTransform>(name, parent).AddComponent<PageController>();
    }
};

} // namespace brindo::testing
