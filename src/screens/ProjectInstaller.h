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
    ProjectInstaller(const ProjectInstaller&) = delete;
    ProjectInstaller& operator=(const ProjectInstaller&) = delete;
    ~ProjectInstaller() override;

    // The installer of the running program (created by the app at start-up).
    [[nodiscard]] static ProjectInstaller& Instance();
    [[nodiscard]] static bool HasInstance();

    void InstallBindings() override;
    // The start step, after the bindings: pooled objects and views made
    // through the container, the log level, the developer flag off.
    void Start();

    void InitializeViewNavigation();
    void SetupLog();
    // Views are made through this container from now on (null: the project
    // container, which also takes over once the scene's container is gone).
    void ChangeTargetSceneContainer(DiContainer* container);
    // Makes the view's template under the parent through the target
    // container, one frame later; fails for a name with no template.
    [[nodiscard]] Task<ViewController*> SpawnView(const std::string& viewName, Transform* parent);
    static void DespawnView(GameObject& view);

    Log::LogLevel runtimeLogLevel = Log::LogLevel::Information;
    bool IsCheatMode = true;
    bool NeverSleep = true;
    NavigationViewSet navigationViewSet;

private:
    [[nodiscard]] DiContainer& TargetContainer() const;
    // Pooled objects are made through the target container of the moment.
    void RoutePoolInstantiation();
    GameObject& Instantiate(const Template& build, Transform* parent) const;

    std::shared_ptr<const MMVibrationPatternSet> _vibrationPatterSet;
    DiContainer* _targetSceneContainer = nullptr;
    std::weak_ptr<const bool> _targetLifetime;
};

} // namespace brindo
