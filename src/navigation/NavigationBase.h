// NavigationBase: what the navigators share. The host contract (the group
// nodes views are placed under, the touch blocker, the fade cover, the view
// camera, the spawn and despawn handlers and the view events), the counted
// transitions that block touches and lock the back key while they run, and
// the steps that spawn a view, push and show it, release it and load a scene.
// Each navigator adds its own records and operations over these steps.
#pragma once
#include "navigation/Configuration.h"
#include "navigation/INavigation.h"
#include "navigation/ViewDescription.h"
#include "platform/core/Cancellation.h"
#include "platform/engine/Component.h"
#include <functional>
#include <string>

namespace brindo {

class Camera;
class ILoadingStepper;
class NetworkProgressController;
class SceneController;
class TransitionController;
class Transform;

class NavigationBase : public Component, public INavigation {
public:
    using SpawnHandler = std::function<ViewController*(const std::string& templateName, Transform* parent)>;
    using SpawnAsyncHandler = std::function<Task<ViewController*>(const std::string& templateName, Transform* parent)>;
    using DespawnHandler = std::function<void(GameObject& instance)>;
    using ViewEvent = std::function<void(const std::string& name, ViewController& view)>;

    // Drawing orders of the layers built by BuildLayers.
    static constexpr int PAGE_ORDER = 0;
    static constexpr int POPUP_ORDER = 100;
    static constexpr int SYSTEM_ORDER = 200;
    static constexpr int TOUCH_BLOCKER_ORDER = 1000;
    static constexpr int FADE_ORDER = 1100;

    Camera* viewCamera = nullptr;
    Transform* contentViewGroup = nullptr;
    Transform* upperViewGroup = nullptr;
    Transform* popupViewGroup = nullptr;
    Transform* systemViewGroup = nullptr;
    NetworkProgressController* networkProgressController = nullptr;
    GameObject* transitionProgressObject = nullptr;
    TransitionController* fadeTransition = nullptr;

    // A synchronous spawn handler for hosts; the navigators make views through SpawnAsync only.
    SpawnHandler Spawn;
    SpawnAsyncHandler SpawnAsync;
    DespawnHandler Despawn;
    // Raised when a branch's page comes back (tree navigator only).
    ViewEvent Foreground;
    ViewEvent Push;
    ViewEvent Pushed;
    ViewEvent Showed;
    std::function<void(const std::string& name)> Popped;

    void Update() override;

    // Creates the view camera (tagged "UICamera"), the group nodes, the touch
    // blocker and the fade cover under this object: pages below popups below
    // system dialogs, blocker and cover on top.
    virtual void BuildLayers();

    void LockBackKey(bool active) { _isAbleBackKeyProcess = active; }
    [[nodiscard]] bool IsBackKeyLocked() const { return _isAbleBackKeyProcess; }
    // Hands one back-key press to the top view, unless the back key is locked.
    virtual void ProcessBackKey() = 0;
    Task<> BeginTransitionAsync(TransitionType type);
    Task<> EndTransitionAsync(TransitionType type);
    void LockTouch(bool active);

    [[nodiscard]] Transform* UpperViewGroup() const { return upperViewGroup; }
    [[nodiscard]] Camera* ViewCamera() const { return viewCamera; }
    [[nodiscard]] int TransitionLockCount() const { return _transitionLockCount; }

protected:
    // Refusals both navigators give.
    static constexpr const char* NOT_PUSHED = "Pop 실패 : Push된 뷰-기록이 없다.";
    static constexpr const char* ALREADY_AT_ROOT = "이미 루트 페이지에 있다.";

    class ClosingRecord;
    class TransitionScope;

    // The tag of the navigator's log lines.
    [[nodiscard]] virtual const char* LogTag() const = 0;

    // The navigator's own creation step, after its singleton registration.
    void InitializeNavigation();
    void ResetTransitionCount() { _transitionLockCount = 0; }
    [[nodiscard]] Transform* ParentFor(ContentLayer layer);
    [[nodiscard]] static Transform& MakeLayer(Transform& parent, const char* name, int order);
    Task<ViewController*> SpawnViewAsync(const Configuration& configuration);
    // Spawns the view, activates it and stretches it over its parent; the caller records it.
    Task<ViewDescription> SpawnViewDescAsync(const Configuration& configuration);
    // The Push, Pushed and Showed events around the view's push and show.
    Task<> PushAndShowView(ViewDescription desc, Parameters& parameters);
    void ReleaseViewDesc(const ViewDescription& desc);
    // Despawns a view whose opening failed, without the pop steps of a release.
    void DiscardView(const ViewDescription& desc);
    // Loads the scene in place of the current one and initialises its scene
    // controller, if it has one; a stepper hears of the loading's progress.
    Task<SceneController*> LoadScene(const Configuration& configuration, ILoadingStepper* stepper = nullptr);
    // The scene change once the navigator has let it go ahead: every open view
    // released without its hide, the assets nothing uses unloaded, the scene
    // loaded and its root view opened with the change's parameters merged into
    // its own. The change's parameter set stays the caller's.
    Task<> RunSceneChangeAsync(const Configuration& sceneConfig, ILoadingStepper* stepper);
    // Hides and releases every open view and forgets their records.
    virtual void ReleaseAllViews() = 0;
    // Records the root view of a newly loaded scene.
    virtual void RecordSceneRoot(const ViewDescription& desc) = 0;
    // Waits for the end of the frame (released views are gone then) and unloads the sprites nothing holds.
    Task<> UnloadUnusedAssetsAsync();
    // The end of every closing: the view hides and is released, the transition
    // ends, the lock frees the navigator, and then the view's pop completes.
    template <typename Lock>
    Task<> FinishClosingAsync(ClosingRecord& closing, TransitionScope& transition, TransitionType type, Lock& lock);

    CancellationToken _cancellationToken;

private:
    void EndTransitionCount();
    Task<> OpenSceneRootAsync(Configuration& root, const Parameters& sceneParameters);

    bool _isAbleBackKeyProcess = false;
    int _transitionLockCount = 0;
};

// Counts one running transition; a step failing before the transition ended still ends the count.
class NavigationBase::TransitionScope {
public:
    explicit TransitionScope(NavigationBase& navigation);
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;
    ~TransitionScope();
    Task<> Begin(TransitionType type);
    Task<> End(TransitionType type);

private:
    Handle<NavigationBase> _navigation;
    bool _begun = false;
};

// A record taken off its stack to be closed: released once, also when a step fails before its release.
class NavigationBase::ClosingRecord {
public:
    ClosingRecord(NavigationBase& navigation, ViewDescription desc);
    ClosingRecord(const ClosingRecord&) = delete;
    ClosingRecord& operator=(const ClosingRecord&) = delete;
    ~ClosingRecord();
    [[nodiscard]] const std::string& Name() const { return _desc.Name; }
    [[nodiscard]] ViewController* View() const { return _desc.View.Get(); }
    void Release();

private:
    Handle<NavigationBase> _navigation;
    ViewDescription _desc;
    bool _released = false;
};

template <typename Lock>
Task<> NavigationBase::FinishClosingAsync(ClosingRecord& closing, TransitionScope& transition, TransitionType type,
                                          Lock& lock)
{
    if (ViewController* view = closing.View()) co_await view->HideAsync();
    closing.Release();
    co_await transition.End(type);
    lock.Unlock();
    if (ViewController* view = closing.View()) view->PopComplete();
}

} // namespace brindo
