// SingleNavigation: serialized opening and closing of views on two stacks.
#include "navigation/SingleNavigation.h"
#include "navigation/NavigationException.h"
#include "navigation/ParametersPool.h"
#include "navigation/SceneController.h"
#include "navigation/TransitionController.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"
#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace brindo {
namespace {

constexpr const char* TAG = "SingleNavigation";
constexpr const char* NOTHING_TO_POP = "Pop 실패 : Pop할 뷰가 존재하지 않는다.";
constexpr const char* NOT_PUSHED = "Pop 실패 : Push된 뷰-기록이 없다.";
constexpr const char* ALREADY_AT_ROOT = "이미 루트 페이지에 있다.";

ViewDescription PopTop(std::vector<ViewDescription>& stack)
{
    ViewDescription top = std::move(stack.back());
    stack.pop_back();
    return top;
}

void ResetLayout(Transform& node)
{
    if (auto* rect = dynamic_cast<RectTransform*>(&node)) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    } else {
        node.SetLocalPosition({0, 0, 0});
    }
    node.SetLocalScale({1, 1, 1});
}

Transform& MakeLayer(Transform& parent, const char* name, int order)
{
    GameObject& layer = GameObject::Create<RectTransform>(name, &parent);
    ResetLayout(layer.transform());
    Canvas& canvas = layer.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    return layer.transform();
}

} // namespace

// Returns a request's parameter set to the pool once, also when the request fails.
class PooledParameters {
public:
    explicit PooledParameters(Parameters& set) : _set(&set) {}
    PooledParameters(const PooledParameters&) = delete;
    PooledParameters& operator=(const PooledParameters&) = delete;
    ~PooledParameters() { Release(); }
    void Release() { ParametersPool::Release(std::exchange(_set, nullptr)); }

private:
    Parameters* _set;
};

// Holds the busy mark for one operation; a step failing part-way still frees the navigator.
class SingleNavigation::BusyScope {
public:
    BusyScope(SingleNavigation& navigation, std::string cause) : _navigation(&navigation)
    {
        navigation.LockBusy(std::move(cause));
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { Unlock(); }
    void Unlock()
    {
        if (SingleNavigation* navigation = _navigation.Get()) navigation->UnlockBusy();
        _navigation = nullptr;
    }

private:
    Handle<SingleNavigation> _navigation;
};

// Counts one running transition; a step failing before the transition ended still ends the count.
class SingleNavigation::TransitionScope {
public:
    explicit TransitionScope(SingleNavigation& navigation) : _navigation(&navigation) {}
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;
    ~TransitionScope()
    {
        if (!_begun) return;
        if (SingleNavigation* navigation = _navigation.Get()) navigation->EndTransitionCount();
    }
    Task<> Begin(TransitionType type)
    {
        _begun = true;
        co_await _navigation->BeginTransitionAsync(type);
    }
    Task<> End(TransitionType type)
    {
        co_await _navigation->EndTransitionAsync(type);
        _begun = false;
    }

private:
    Handle<SingleNavigation> _navigation;
    bool _begun = false;
};

// A record taken off its stack to be closed: released once, also when a step fails before its release.
class SingleNavigation::ClosingRecord {
public:
    ClosingRecord(SingleNavigation& navigation, ViewDescription desc)
        : _navigation(&navigation), _desc(std::move(desc))
    {
    }
    ClosingRecord(const ClosingRecord&) = delete;
    ClosingRecord& operator=(const ClosingRecord&) = delete;
    ~ClosingRecord()
    {
        SingleNavigation* navigation = _navigation.Get();
        if (_released || navigation == nullptr || !navigation->Despawn) return;
        navigation->ReleaseViewDesc(_desc);
    }
    [[nodiscard]] const std::string& Name() const { return _desc.Name; }
    [[nodiscard]] ViewController* View() const { return _desc.View.Get(); }
    void Release()
    {
        _released = true;
        _navigation->ReleaseViewDesc(_desc);
    }

private:
    Handle<SingleNavigation> _navigation;
    ViewDescription _desc;
    bool _released = false;
};

void SingleNavigation::Awake()
{
    ComponentSingleton<SingleNavigation>::Awake();
    _viewStack.clear();
    _systemViewStack.clear();
    _cancellationToken = GetCancellationTokenOnDestroy();
    if (transitionProgressObject != nullptr) transitionProgressObject->SetActive(false);
}

void SingleNavigation::Update()
{
    if (!_isAbleBackKeyProcess && Input::GetKeyDown(KeyCode::Escape)) ProcessBackKey();
}

void SingleNavigation::BuildLayers()
{
    Transform& root = transform();
    contentViewGroup = &MakeLayer(root, "ContentViewGroup", PAGE_ORDER);
    upperViewGroup = &MakeLayer(root, "UpperViewGroup", PAGE_ORDER + 1);
    popupViewGroup = &MakeLayer(root, "PopupViewGroup", POPUP_ORDER);
    systemViewGroup = &MakeLayer(root, "SystemViewGroup", SYSTEM_ORDER);
    Transform& blocker = MakeLayer(root, "TransitionProgress", TOUCH_BLOCKER_ORDER);
    Image& shield = blocker.gameObject().AddComponent<Image>();
    shield.color = Color::Clear();
    transitionProgressObject = &blocker.gameObject();
    transitionProgressObject->SetActive(_transitionLockCount > 0);
    Transform& cover = MakeLayer(root, "FadeTransition", FADE_ORDER);
    cover.gameObject().AddComponent<Image>().color = Color::Black();
    fadeTransition = &cover.gameObject().AddComponent<TransitionController>();
}

Task<> SingleNavigation::WaitUntilFree()
{
    if (!_isBusy) co_return;
    Log::Warning(TAG, "다른 작업중(" + _busyCause + ")이라 대기중...");
    while (_isBusy) co_await NextFrame(_cancellationToken);
}

void SingleNavigation::LockBusy(std::string cause)
{
    _isBusy = true;
    _busyCause = std::move(cause);
}

void SingleNavigation::UnlockBusy()
{
    _isBusy = false;
    _busyCause.clear();
}

Task<> SingleNavigation::BeginTransitionAsync(TransitionType type)
{
    ++_transitionLockCount;
    LockTouch(true);
    _isAbleBackKeyProcess = true;
    switch (type) {
    case TransitionType::None:
        co_return;
    case TransitionType::Fade:
        if (fadeTransition != nullptr) co_await fadeTransition->ShowAsync();
        co_return;
    default:
        throw std::out_of_range("type: unsupported transition " + std::to_string(static_cast<int>(type)));
    }
}

Task<> SingleNavigation::EndTransitionAsync(TransitionType type)
{
    switch (type) {
    case TransitionType::None:
        break;
    case TransitionType::Fade:
        if (fadeTransition != nullptr) co_await fadeTransition->HideAsync();
        break;
    default:
        throw std::out_of_range("type");
    }
    EndTransitionCount();
}

void SingleNavigation::EndTransitionCount()
{
    _transitionLockCount = std::max(_transitionLockCount - 1, 0);
    LockTouch(_transitionLockCount > 0);
    _isAbleBackKeyProcess = _transitionLockCount > 0;
}

void SingleNavigation::LockTouch(bool active)
{
    if (transitionProgressObject != nullptr) transitionProgressObject->SetActive(active);
}

Transform* SingleNavigation::ParentFor(ContentLayer layer)
{
    switch (layer) {
    case ContentLayer::Page: return contentViewGroup;
    case ContentLayer::Popup: return popupViewGroup;
    case ContentLayer::System: return systemViewGroup;
    case ContentLayer::Custom: return &transform();
    }
    throw ArgumentException("layer: unknown content layer " + std::to_string(static_cast<int>(layer)));
}

Task<ViewController*> SingleNavigation::SpawnViewAsync(const Configuration& configuration)
{
    Transform* parent = ParentFor(configuration.Layer());
    if (!SpawnAsync) throw ArgumentException("SpawnAsync: no spawn handler is set");
    ViewController* view = co_await SpawnAsync(configuration.TemplateName(), parent);
    if (view == nullptr) throw NullReferenceException("SpawnAsync gave no view for " + configuration.TemplateName());
    view->Navigation = this;
    co_return view;
}

Task<ViewDescription> SingleNavigation::CreateViewDescAsync(const Configuration& configuration)
{
    ViewDescription desc(configuration.Layer(), configuration.Name());
    ViewController* view = co_await SpawnViewAsync(configuration);
    desc.View = view;
    view->gameObject().SetActive(true);
    ResetLayout(view->transform());
    auto& stack = configuration.Layer() == ContentLayer::System ? _systemViewStack : _viewStack;
    stack.push_back(desc);
    co_return desc;
}

Task<> SingleNavigation::PushAndShowView(ViewDescription desc, Parameters& parameters)
{
    ViewController& view = *desc.View;
    if (Push) Push(desc.Name, view);
    view.Push(parameters);
    if (Pushed) Pushed(desc.Name, view);
    co_await view.ShowAsync();
    if (Showed) Showed(desc.Name, view);
}

void SingleNavigation::DiscardFailedView(const ViewDescription& desc)
{
    auto& stack = desc.Layer == ContentLayer::System ? _systemViewStack : _viewStack;
    std::erase_if(stack, [&](const ViewDescription& record) { return record.View == desc.View; });
    if (ViewController* view = desc.View.Get(); view != nullptr && Despawn) Despawn(view->gameObject());
}

void SingleNavigation::ReleaseViewDesc(const ViewDescription& desc)
{
    ViewController* view = desc.View.Get();
    if (view != nullptr) view->Pop();
    Log::Verbose(TAG, "Pop : " + desc.Name);
    if (Popped) Popped(desc.Name);
    if (!Despawn) throw ArgumentException("Despawn: no despawn handler is set");
    if (view != nullptr) Despawn(view->gameObject());
}

Task<> SingleNavigation::RestoreToForegroundAsync(std::string fromViewName)
{
    // A pop that removed the last page-stack view has nothing to bring back.
    if (_viewStack.empty()) co_return;
    ViewDescription top = _viewStack.back();
    ViewController* view = top.View.Get();
    if (view == nullptr) co_return;
    if (top.Layer == ContentLayer::Popup && popupViewGroup != nullptr) view->transform().SetParent(popupViewGroup);
    co_await view->ForegroundingAsync(fromViewName);
    view->gameObject().SetActive(true);
    view->ForceShow();
    view->Foregrounded(fromViewName);
}

void SingleNavigation::SetBackgroundLastView(const std::string& newViewName)
{
    if (_viewStack.empty()) return;
    if (ViewController* bottom = _viewStack.front().View.Get()) bottom->Background(newViewName);
}

Task<ViewController*> SingleNavigation::PushViewAsync(Configuration configuration)
{
    Log::Verbose(TAG, "Push : " + configuration.Name());
    PooledParameters parameters(configuration.GetParameters());
    co_await WaitUntilFree();
    BusyScope busy(*this, configuration.Name());
    TransitionScope transition(*this);
    co_await transition.Begin(configuration.GetTransitionType());
    SetBackgroundLastView(configuration.Name());
    ViewDescription desc = co_await CreateViewDescAsync(configuration);
    ViewController& view = *desc.View;
    try {
        co_await view.PrepareAsync(configuration.GetParameters());
        view.gameObject().SetActive(true);
        co_await PushAndShowView(desc, configuration.GetParameters());
    } catch (...) {
        DiscardFailedView(desc);
        throw;
    }
    parameters.Release();
    co_await transition.End(configuration.GetTransitionType());
    busy.Unlock();
    view.TransitionComplete();
    co_return &view;
}

Task<> SingleNavigation::PopAsync(bool restoreLast, TransitionType transitionType)
{
    co_await WaitUntilFree();
    if (_viewStack.size() <= 1 && _systemViewStack.empty()) throw NavigationException(NOTHING_TO_POP);
    if (_viewStack.empty()) throw NavigationException(NOTHING_TO_POP);
    ClosingRecord popped(*this, PopTop(_viewStack));
    BusyScope busy(*this, popped.Name());
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    if (restoreLast) co_await RestoreToForegroundAsync(popped.Name());
    if (ViewController* view = popped.View()) co_await view->HideAsync();
    popped.Release();
    co_await transition.End(transitionType);
    busy.Unlock();
    if (ViewController* view = popped.View()) view->PopComplete();
}

Task<> SingleNavigation::PopSystemAsync()
{
    co_await WaitUntilFree();
    if (_systemViewStack.empty()) throw NavigationException(NOTHING_TO_POP);
    ClosingRecord popped(*this, PopTop(_systemViewStack));
    BusyScope busy(*this, popped.Name());
    TransitionScope transition(*this);
    co_await transition.Begin(TransitionType::None);
    if (ViewController* view = popped.View()) co_await view->HideAsync();
    popped.Release();
    co_await transition.End(TransitionType::None);
    busy.Unlock();
    if (ViewController* view = popped.View()) view->PopComplete();
}

Task<> SingleNavigation::PopToAsync(std::string toViewName, bool restoreLast, TransitionType transitionType)
{
    co_await WaitUntilFree();
    const bool named = std::any_of(_viewStack.begin(), _viewStack.end(),
                                   [&](const ViewDescription& record) { return record.Name == toViewName; });
    if (!named) throw NavigationException(NOT_PUSHED);
    BusyScope busy(*this, "Pop To " + toViewName);
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    while (_viewStack.back().Name != toViewName) ReleaseViewDesc(PopTop(_viewStack));
    ClosingRecord target(*this, PopTop(_viewStack));
    if (restoreLast) co_await RestoreToForegroundAsync(toViewName);
    if (ViewController* view = target.View()) co_await view->HideAsync();
    target.Release();
    co_await transition.End(transitionType);
    busy.Unlock();
    if (ViewController* view = target.View()) view->PopComplete();
}

Task<ViewController*> SingleNavigation::GoBackRootViewAsync(TransitionType transitionType)
{
    assert(!_viewStack.empty() && "GoBackRoot needs an open page");
    Log::Verbose(TAG, "Go back Main(" + _viewStack.front().Name + ")");
    co_await WaitUntilFree();
    if (_viewStack.size() == 1) throw NavigationException(ALREADY_AT_ROOT);
    BusyScope busy(*this, "Go Back Root");
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    const std::string topName = _viewStack.back().Name;
    while (_viewStack.size() > 1) ReleaseViewDesc(PopTop(_viewStack));
    co_await RestoreToForegroundAsync(topName);
    co_await transition.End(transitionType);
    busy.Unlock();
    co_return _viewStack.front().View.Get();
}

Task<> SingleNavigation::ChangeSceneAsync(Configuration sceneConfig)
{
    Log::Verbose(TAG, "ChangeScene : " + sceneConfig.Name());
    PooledParameters sceneParameters(sceneConfig.GetParameters());
    co_await WaitUntilFree();
    _transitionLockCount = 0;
    TransitionScope transition(*this);
    co_await transition.Begin(sceneConfig.GetTransitionType());
    while (!_viewStack.empty()) {
        ViewDescription top = PopTop(_viewStack);
        if (ViewController* view = top.View.Get()) view->ForceHide();
        ReleaseViewDesc(top);
    }
    SceneController* loaded = co_await LoadScene(sceneConfig);
    Handle<SceneController> controller(loaded);
    std::optional<Configuration> root = loaded != nullptr ? loaded->GetRootViewConfiguration() : std::nullopt;
    if (root) {
        PooledParameters rootParameters(root->GetParameters());
        Parameters& parameters = root->GetParameters();
        for (const auto& [key, value] : sceneConfig.GetParameters().Entries()) parameters.Add(key, value);
        ViewDescription desc = co_await CreateViewDescAsync(*root);
        ViewController& view = *desc.View;
        co_await view.PrepareAsync(parameters);
        view.gameObject().SetActive(true);
        co_await PushAndShowView(desc, parameters);
        rootParameters.Release();
        view.TransitionComplete();
    }
    co_await transition.End(sceneConfig.GetTransitionType());
    if (SceneController* alive = controller.Get()) alive->FinishTransition();
}

Task<SceneController*> SingleNavigation::LoadScene(const Configuration& configuration)
{
    co_await LoadSceneAsync(configuration.Name(), _cancellationToken);
    SceneController* found = nullptr;
    for (const auto& root : Engine::Current().scenes().ActiveScene().roots()) {
        found = root->GetComponent<SceneController>();
        if (found != nullptr) break;
    }
    if (found != nullptr) co_await found->InitializeAsync(&configuration.GetParameters());
    co_return found;
}

void SingleNavigation::ProcessBackKey()
{
    if (_isAbleBackKeyProcess || _viewStack.empty()) return;
    ViewController* top = _viewStack.back().View.Get();
    if (top != nullptr && top->IsActiveBackKey()) top->BackKey();
}

ViewController* SingleNavigation::FindView(const std::string& viewName) const
{
    for (auto record = _viewStack.rbegin(); record != _viewStack.rend(); ++record) {
        if (record->Name == viewName) return record->View.Get();
    }
    return nullptr;
}

bool SingleNavigation::IsTopMostView(const std::string& viewName) const
{
    assert(!_viewStack.empty() && "IsTopMostView needs an open page");
    return _viewStack.back().Name == viewName;
}

std::string SingleNavigation::GetTopViewName() const { return _viewStack.empty() ? "None" : _viewStack.back().Name; }

} // namespace brindo
