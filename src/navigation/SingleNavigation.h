// SingleNavigation: the game's navigator. It owns every open view on two
// stacks (pages, popups and custom views; system dialogs), creates and
// destroys them through the host's handlers, and runs each opening and
// closing as one serialized step: a request made while another runs waits,
// polling once per frame. While a transition runs, touches are blocked and
// the back key is ignored; the back key otherwise reaches the top view.
//
//   auto* title = co_await nav.PushAsync<TitlePage>(
//       Configuration::Builder().SetName("TitlePage", TemplateNaming::SameAsName).Build());
#pragma once
#include "navigation/Configuration.h"
#include "navigation/INavigation.h"
#include "navigation/ViewDescription.h"
#include "toolkit/ComponentSingleton.h"
#include <functional>
#include <string>
#include <vector>

namespace brindo {

class NetworkProgressController;
class SceneController;
class TransitionController;
class Transform;

class SingleNavigation : public ComponentSingleton<SingleNavigation>, public INavigation {
public:
    using SpawnAsyncHandler = std::function<Task<ViewController*>(const std::string& templateName, Transform* parent)>;
    using DespawnHandler = std::function<void(GameObject& instance)>;
    using ViewEvent = std::function<void(const std::string& name, ViewController& view)>;

    // Drawing orders of the layers built by BuildLayers.
    static constexpr int PAGE_ORDER = 0;
    static constexpr int POPUP_ORDER = 100;
    static constexpr int SYSTEM_ORDER = 200;
    static constexpr int TOUCH_BLOCKER_ORDER = 1000;
    static constexpr int FADE_ORDER = 1100;

    Transform* contentViewGroup = nullptr;
    Transform* upperViewGroup = nullptr;
    Transform* popupViewGroup = nullptr;
    Transform* systemViewGroup = nullptr;
    NetworkProgressController* networkProgressController = nullptr;
    GameObject* transitionProgressObject = nullptr;
    TransitionController* fadeTransition = nullptr;

    SpawnAsyncHandler SpawnAsync;
    DespawnHandler Despawn;
    // Declared for hosts; this navigator never raises it.
    ViewEvent Foreground;
    ViewEvent Push;
    ViewEvent Pushed;
    ViewEvent Showed;
    std::function<void(const std::string& name)> Popped;

    void Awake() override;
    void Update() override;

    // Creates the group nodes, the touch blocker and the fade cover under this
    // object: pages below popups below system dialogs, blocker and cover on top.
    void BuildLayers();

    template <typename T = ViewController>
    Task<T*> PushAsync(Configuration configuration)
    {
        ViewController* view = co_await PushViewAsync(configuration);
        co_return dynamic_cast<T*>(view);
    }
    Task<> PopAsync(bool restoreLast = true, TransitionType transitionType = TransitionType::None) override;
    Task<> PopSystemAsync() override;
    Task<> PopToAsync(std::string toViewName, bool restoreLast = true,
                      TransitionType transitionType = TransitionType::None);
    template <typename T = ViewController>
    Task<T*> GoBackRoot(TransitionType transitionType = TransitionType::None)
    {
        ViewController* view = co_await GoBackRootViewAsync(transitionType);
        co_return dynamic_cast<T*>(view);
    }
    Task<> ChangeSceneAsync(Configuration sceneConfig);

    template <typename T = ViewController>
    [[nodiscard]] T* GetViewController(const std::string& viewName) const
    {
        return dynamic_cast<T*>(FindView(viewName));
    }
    [[nodiscard]] bool IsTopMostView(const std::string& viewName) const;
    [[nodiscard]] std::string GetTopViewName() const;

    void LockBackKey(bool active) { _isAbleBackKeyProcess = active; }
    [[nodiscard]] bool IsBackKeyLocked() const { return _isAbleBackKeyProcess; }
    void ProcessBackKey();
    Task<> BeginTransitionAsync(TransitionType type);
    Task<> EndTransitionAsync(TransitionType type);
    void LockTouch(bool active);

    [[nodiscard]] Transform* UpperViewGroup() const { return upperViewGroup; }
    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    [[nodiscard]] int TransitionLockCount() const { return _transitionLockCount; }
    [[nodiscard]] const std::vector<ViewDescription>& ViewStack() const { return _viewStack; }
    [[nodiscard]] const std::vector<ViewDescription>& SystemViewStack() const { return _systemViewStack; }

private:
    class BusyScope;
    class ClosingRecord;
    class TransitionScope;

    Task<ViewController*> PushViewAsync(Configuration configuration);
    Task<ViewController*> GoBackRootViewAsync(TransitionType transitionType);
    Task<> WaitUntilFree();
    void LockBusy(std::string cause);
    void UnlockBusy();
    void EndTransitionCount();
    [[nodiscard]] Transform* ParentFor(ContentLayer layer);
    Task<ViewController*> SpawnViewAsync(const Configuration& configuration);
    Task<ViewDescription> CreateViewDescAsync(const Configuration& configuration);
    Task<> PushAndShowView(ViewDescription desc, Parameters& parameters);
    void ReleaseViewDesc(const ViewDescription& desc);
    // A push whose view failed to open drops its record, its parameters and the view.
    void DiscardFailedView(const ViewDescription& desc);
    Task<> RestoreToForegroundAsync(std::string fromViewName);
    void SetBackgroundLastView(const std::string& newViewName);
    Task<SceneController*> LoadScene(const Configuration& configuration);
    [[nodiscard]] ViewController* FindView(const std::string& viewName) const;

    bool _isAbleBackKeyProcess = false;
    CancellationToken _cancellationToken;
    int _transitionLockCount = 0;
    bool _isBusy = false;
    std::string _busyCause;
    std::vector<ViewDescription> _viewStack;
    std::vector<ViewDescription> _systemViewStack;
};

} // namespace brindo
