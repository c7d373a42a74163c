// ProjectInstaller: the process-wide bindings and the view factory.
#include "screens/ProjectInstaller.h"

#include "apphelpers/MMVibrationHelper.h"
#include "apphelpers/MMVibrationPatternSet.h"
#include "navigation/SingleNavigation.h"
#include "navigation/ViewController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/device/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "storage/ResourcesLoadHelper.h"
#include "toolkit/Exceptions.h"
#include "toolkit/TemplateSystem.h"

#include <cassert>

namespace brindo {
namespace {

// Sets up the services shared by the whole program and routes the creation of views and pooled
// objects through a dependency container. InstallBindings has to run before Start, because Start
// resolves the template system bound there. Start then hands callbacks to the template system and
// the navigator; both lead to Instantiate, which asks TargetContainer for the current scene's
// container or else the project's own. The callbacks capture this installer, so they may be used
// only while it exists.
ProjectInstaller* g_instance = nullptr;

} // namespace

// Registers the object as the running instance. The checks are asserts, so they disappear when
// NDEBUG is defined.
ProjectInstaller::ProjectInstaller(NavigationViewSet viewSet,
                                   std::shared_ptr<const MMVibrationPatternSet> vibrationPatterns)
    : navigationViewSet(std::move(viewSet)), _vibrationPatterSet(std::move(vibrationPatterns))
{
    assert(g_instance == nullptr && "one project installer at a time");
    assert(_vibrationPatterSet && "the project installer needs the haptic patterns");
    g_instance = this;
}

// Lets HasInstance report false and a later installer pass the constructor's check.
ProjectInstaller::~ProjectInstaller() { g_instance = nullptr; }

// Call only while an installer exists; HasInstance tells whether one does.
ProjectInstaller& ProjectInstaller::Instance()
{
    assert(g_instance != nullptr && "no project installer is running");
    return *g_instance;
}

bool ProjectInstaller::HasInstance() { return g_instance != nullptr; }

void ProjectInstaller::InstallBindings()
{
    DiContainer& container = Container();
    container.Bind<ProjectInstaller>().FromInstance(*this);
    container.Bind<MMVibrationPatternSet>().FromValue(*_vibrationPatterSet);
    container.Bind<bool>().WithId("CheatMode").FromValue(IsCheatMode);
    container.Bind<TemplateSystem>().FromNewComponentOnNewGameObject();
    auto& haptics = GameObject::Create("MMVibrationHelper", container.DefaultParent()).AddComponent<MMVibrationHelper>();
    // The helper receives its patterns before it is bound, so nothing can resolve it half set up.
    haptics.Construct(_vibrationPatterSet);
    container.Bind<MMVibrationHelper>().FromInstance(haptics);
    ResourcesLoadHelper::Initialize();
}

void ProjectInstaller::Start()
{
    RoutePoolInstantiation();
    ResourcesLoadHelper::Initialize();
    InitializeViewNavigation();
    SetupLog();
    IsCheatMode = false;
    if (NeverSleep) Application::SetScreenSleepTimeout(SleepTimeout::NeverSleep);
}

void ProjectInstaller::InitializeViewNavigation()
{
    SingleNavigation& navigation = SingleNavigation::Instance();
    navigation.SpawnAsync = [this](const std::string& viewName, Transform* parent) {
        return SpawnView(viewName, parent);
    };
    // A static function, so unlike the spawn handler it holds no pointer to the installer.
    navigation.Despawn = &ProjectInstaller::DespawnView;
}

void ProjectInstaller::SetupLog() { Log::SetLevel(runtimeLogLevel); }

void ProjectInstaller::ChangeTargetSceneContainer(DiContainer* container)
{
    _targetSceneContainer = container;
    // The token is stored next to the raw pointer to tell later whether the container still
    // exists. A null container gets an empty token, which counts as expired.
    _targetLifetime = container != nullptr ? container->Lifetime() : std::weak_ptr<const bool>();
}

// The name is a reference and the parent a pointer, and both are used after the wait, so the
// caller must keep them alive until the task ends. An unknown name is likewise reported only after
// that frame.
Task<ViewController*> ProjectInstaller::SpawnView(const std::string& viewName, Transform* parent)
{
    co_await NextFrame();
    std::optional<Template> found = navigationViewSet.GetTemplate(viewName);
    if (!found) throw ArgumentException("no view template is called " + viewName);
    const Template& build = *found;
    GameObject& instance = Instantiate(build, parent);
    auto* view = instance.GetComponent<ViewController>();
    if (view == nullptr) {
        // Removes the finished object before failing, so no stray view stays under the parent.
        GameObject::Destroy(instance);
        throw ArgumentException("the view " + viewName + " carries no view controller");
    }
    co_return view;
}

void ProjectInstaller::DespawnView(GameObject& view) { GameObject::Destroy(view); }

DiContainer& ProjectInstaller::TargetContainer() const
{
    // The token is checked before the pointer is followed. After a scene's container is destroyed
    // the pointer is still non-null but the token has expired, so the project container is used.
    const bool targetAlive = _targetSceneContainer != nullptr && !_targetLifetime.expired();
    return targetAlive ? *_targetSceneContainer : Container();
}

void ProjectInstaller::RoutePoolInstantiation()
{
    TemplateSystem& templates = Container().Resolve<TemplateSystem>();
    // The target container is looked up on each call, not here, so a scene change takes effect
    // without setting this delegate again.
    templates.InstantiateDelegates = [this](const Template& build, Vector3 position, float rotation,
                                            Transform* parent) -> GameObject& {
        GameObject& instance = Instantiate(build, parent);
        instance.transform().SetPosition(position);
        instance.transform().SetRotation(rotation);
        return instance;
    };
}

GameObject& ProjectInstaller::Instantiate(const Template& build, Transform* parent) const
{
    // The template is built under the transform the container passes in, while the final parent is
    // given to the container.
    return TargetContainer().Instantiate(
        [&build](Transform& hidden) -> GameObject& { return build.Instantiate(&hidden); }, parent);
}

} // namespace brindo
