// Test support for the player's road: the project installer with the game's
// views, the navigator, the road's scenes and stored data in a fresh
// folder, on the engine's virtual clock. The backend address points at a
// closed port, so the backend is unreachable unless a test says otherwise.
#pragma once

#include "TestEngine.h"
#include "apphelpers/MMVibrationPatternSet.h"
#include "navigation/Configuration.h"
#include "navigation/NavigationHelper.h"
#include "navigation/SingleNavigation.h"
#include "platform/core/AssetPaths.h"
#include "platform/device/Application.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "screens/EntryPointSceneController.h"
#include "screens/GameScenes.h"
#include "screens/GameViews.h"
#include "screens/NavigatorLayout.h"
#include "screens/ProjectInstaller.h"
#include "services/ServerConnector.h"
#include "services/ServerHelper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace brindo::testing {

class RoadTest : public EngineTest {
protected:
    static constexpr const char* UNREACHABLE_SERVER = "https://127.0.0.1:9";

    RoadTest()
    {
        Application::SetDataDirectory(_dataFolder.string());
        PlayerPrefs::DeleteAll();
        ServerHelper::SetUrl(UNREACHABLE_SERVER);
        ProjectContext& project = ProjectContext::Create();
        project.AddInstaller(installer);
        project.Run();
        NavigatorLayout::Build();
        installer.Start();
        ServerConnector::Instance().serverUrl = UNREACHABLE_SERVER;
        GameScenes::Register(engine.scenes());
        EntryPointSceneController::LoadStoredData();
        Frames(1);
    }
    ~RoadTest() override
    {
        engine.DestroyAllObjects();
        std::filesystem::remove_all(_dataFolder);
    }

    void Enter(NavigationHelper::Scene scene)
    {
        NavigationHelper::ChangeScene(scene, nullptr, TransitionType::None);
    }

    // Runs frames of 1/60 s for that many seconds of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    template <typename T>
    T* Find() const
    {
        return GameObject::FindObjectOfType<T>();
    }

    [[nodiscard]] std::string ActiveSceneName() { return engine.scenes().ActiveScene().name(); }

    ProjectInstaller installer{GameViews::Create(), std::make_shared<const MMVibrationPatternSet>(
                                                        MMVibrationPatternSet::Load(AssetsRoot() / "haptics"))};

private:
    std::filesystem::path _dataFolder =
        std::filesystem::temp_directory_path() / ("brindo-road-" + std::to_string(::getpid()));
};

} // namespace brindo::testing
