// ProjectInstaller: the process-wide bindings and the creation of every
// page and popup. It binds itself, the haptic patterns, the developer flag
// "CheatMode", the template system and the haptics helper; it gives the
// navigator its spawn and despawn handlers, which build views from the
// game's view set through the current scene's container, and sets the log
// level. The entry-point and game scenes make their container the target
// for views while they install their bindings.
#pragma once

#include "navigation/NavigationViewSet.h"
#include "platform/core/Task.h"
#include "platform/di/Installer.h"
#include "toolkit/Log.h"

#include <memory>
#include <string>

namespace brindo {

class DiContainer;
class GameObject;
class MMVibrationPatternSet;
class Transform;
class ViewController;

class ProjectInstaller final : public Installer {
public:
    ProjectInstaller(NavigationViewSet viewSet, std::shared_ptr<const MMVibrationPatternSet> vibrationPatterns);

    // The installer of the running program (created by the app at start-up).
    [[nodiscard]] static ProjectInstaller& Instance();
    [[nodiscard]] static bool HasInstance();

    void InstallBindings() override;
    // The start step, after the bindings: view creation, log level, the developer flag off.
    void Start();

    void InitializeViewNavigation();
    void SetupLog();
    // Views are made through this container from now on (null: the project container).
    void ChangeTargetSceneContainer(DiContainer* container);
    [[nodiscard]] Task<ViewController*> SpawnView(const std::string& viewName, Transform* parent);
    static void DespawnView(GameObject& view);

    Log::LogLevel runtimeLogLevel = Log::LogLevel::Information;
    bool IsCheatMode = true;
    bool NeverSleep = true;
    NavigationViewSet navigationViewSet;

private:
    std::shared_ptr<const MMVibrationPatternSet> _vibrationPatterSet;
    DiContainer* _targetSceneContainer = nullptr;
};

} // namespace brindo
