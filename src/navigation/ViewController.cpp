// ViewController: the view life cycle shared by pages, popups and sub-views.
#include "navigation/ViewController.h"
#include "navigation/AwaitAll.h"
#include "navigation/SubViewController.h"
#include "navigation/ViewControllerEffector.h"
#include "navigation/ViewControllerElement.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Log.h"
#include <algorithm>

namespace brindo {

// Carries a view and its sub-views through preparing, pushing, showing, hiding and popping, with
// each stage calling a hook that a derived view can fill. Awake finds the sub-views, and later
// stages pass over that same list. The _showed flag lets ShowAsync and HideAsync skip a change
// already made, while a pop cancels the token source so that work tied to the view ends with it.
ViewController::~ViewController() = default;

void ViewController::Awake() { OnCreated(); }

void ViewController::OnDestroy() { OnTeardown(); }

void ViewController::OnCreated()
{
    _canvas = GetComponent<Canvas>();
    if (_canvas == nullptr) _canvas = &gameObject().AddComponent<Canvas>();
    _rectTransform = dynamic_cast<RectTransform*>(&transform());
    for (const auto& child : gameObject().children()) DiscoverSubViews(*child);
}

void ViewController::DiscoverSubViews(GameObject& node)
{
    // The mark excludes this node and everything below it.
    if (auto* element = node.GetComponent<ViewControllerElement>(); element && element->ignoreManaged) return;
    if (auto* subView = node.GetComponent<SubViewController>()) {
        AddSubView(*subView);
        // The search stops here, so sub-views nested inside this one are not added to this view's
        // list.
        return;
    }
    for (const auto& child : node.children()) DiscoverSubViews(*child);
}

void ViewController::AddSubView(SubViewController& subView)
{
    // A sub-view listed twice would be prepared, pushed and popped twice, so a repeat is only
    // logged.
    if (std::find(_subViews.begin(), _subViews.end(), &subView) != _subViews.end()) {
        Log::Warning("ViewController", subView.name() + " is already attached!");
        return;
    }
    _subViews.push_back(&subView);
}

void ViewController::OnTeardown()
{
    DropCts();
    if (_onPopped) _onPopped->OnCompleted();
}

Task<> ViewController::PrepareAsync(Parameters& parameters)
{
    auto& tasks = ListPool<Task<>>::Get();
    tasks.push_back(OnPrepareAsync(parameters));
    for (SubViewController* subView : _subViews) tasks.push_back(subView->PrepareAsync(parameters));
    co_await AwaitAll(tasks);
}

void ViewController::Push(Parameters& parameters)
{
    _isBackground = false;
    OnPush(parameters);
    for (SubViewController* subView : _subViews) subView->Push(parameters);
}

Task<> ViewController::ShowAsync()
{
    if (_showed) co_return;
    co_await AwaitAll(CollectVisibilityTasks(Visibility::Show));
    _showed = true;
}

Task<> ViewController::HideAsync()
{
    if (!_showed) co_return;
    co_await AwaitAll(CollectVisibilityTasks(Visibility::Hide));
    // Observers hear of the hide after the effects have ended but before _showed is cleared.
    if (_onHide) _onHide->OnNext(Unit{});
    _showed = false;
}

// Gathers the effector, the view's own hook and the sub-views that show on push, so the caller can
// await them as one group. Sub-views without isShowOnPushed are left out of the hide as well as
// the show.
std::vector<Task<>>& ViewController::CollectVisibilityTasks(Visibility change)
{
    const bool show = change == Visibility::Show;
    auto& tasks = ListPool<Task<>>::Get();
    if (effector != nullptr) tasks.push_back(show ? effector->ShowAsync(Token()) : effector->HideAsync(Token()));
    tasks.push_back(show ? OnShowAsync() : OnHideAsync());
    for (SubViewController* subView : _subViews) {
        if (subView->isShowOnPushed) tasks.push_back(show ? subView->ShowAsync() : subView->HideAsync());
    }
    return tasks;
}

// Skips the OnShowAsync hook and the sub-views: it sets only the effector and the flag.
void ViewController::ForceShow()
{
    if (effector != nullptr) effector->ForceShow();
    _showed = true;
}

void ViewController::ForceHide()
{
    if (effector != nullptr) effector->ForceHide();
    if (_onHide) _onHide->OnNext(Unit{});
    _showed = false;
}

void ViewController::Pop()
{
    // Sub-views are popped before the view's own OnPop, the reverse of Push, which handles the
    // view first.
    for (SubViewController* subView : _subViews) subView->Pop();
    OnPop();
}

void ViewController::OnPop()
{
    if (effector != nullptr && effector->gameObject().activeInHierarchy()) effector->ForceHide();
    // Pop observers run before DropCts, so they still find the token source uncancelled.
    if (_onPopped) _onPopped->OnNext(Unit{});
    DropCts();
    _pushed = false;
}

void ViewController::PopComplete()
{
    for (SubViewController* subView : _subViews) subView->PopComplete();
    OnPopComplete();
}

Task<> ViewController::ForegroundingAsync(std::string viewName)
{
    // This is not a coroutine, so the flag changes at the call itself, even before the returned
    // task is awaited.
    _isBackground = false;
    return OnForegroundingAsync(std::move(viewName));
}

void ViewController::Background(const std::string& viewName)
{
    _isBackground = true;
    OnBackground(viewName);
}

void ViewController::TransitionComplete()
{
    OnTransitionComplete();
    // The task is not awaited, so a long-running hook does not hold up the navigator.
    OnTransitionCompleteAsync().Forget();
}

void ViewController::OnBackKey()
{
    if (Navigation != nullptr) Navigation->PopAsync(true, TransitionType::None).Forget();
}

void ViewController::SetSortingOrder(int order)
{
    if (_canvas == nullptr) return;
    _canvas->overrideSorting = true;
    _canvas->sortingOrder = order;
}

int ViewController::GetSortingOrder() const { return _canvas != nullptr ? _canvas->sortingOrder : 0; }

CancellationTokenSource& ViewController::Cts()
{
    if (!_cts) _cts = std::make_unique<CancellationTokenSource>();
    return *_cts;
}

// Cancels before letting go, so holders of the old token are told. The next Cts() call makes a
// fresh source, which lets a popped view be pushed again.
void ViewController::DropCts()
{
    if (!_cts) return;
    _cts->Cancel();
    _cts.reset();
}

Observable<Unit> ViewController::OnPopAsObservable()
{
    // Made on first request; until then the pop and teardown code finds no subject and sends
    // nothing.
    if (!_onPopped) _onPopped = std::make_unique<Subject<Unit>>();
    return _onPopped->AsObservable();
}

Observable<Unit> ViewController::OnHideAsObservable()
{
    if (!_onHide) _onHide = std::make_unique<Subject<Unit>>();
    return _onHide->AsObservable();
}

} // namespace brindo
