// SingleNavigation: serialized opening and closing of views on two stacks.
#include "navigation/SingleNavigation.h"
#include "navigation/NavigationException.h"
#include "navigation/PooledParameters.h"
#include "navigation/SceneController.h"
#include "platform/async/FrameAwaitables.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"
#include <algorithm>
#include <cassert>
#include <utility>

namespace brindo {
namespace {

constexpr const char* TAG = "SingleNavigation";
constexpr const char* NOTHING_TO_POP = "Pop 실패 : Pop할 뷰가 존재하지 않는다.";

// The record is moved out before pop_back destroys its slot. Callers must check that the stack is
// not empty, because back() on an empty vector is undefined.
ViewDescription PopTop(std::vector<ViewDescription>& stack)
{
    ViewDescription top = std::move(stack.back());
    stack.pop_back();
    return top;
}

} // namespace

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
        // The navigator may be destroyed while an operation is suspended, so it is reached through
        // a handle that can come back null.
        if (SingleNavigation* navigation = _navigation.Get()) navigation->UnlockBusy();
        // Clearing the handle makes a second Unlock do nothing. Without it, the destructor running
        // after an explicit Unlock could free the navigator while another request holds it.
        _navigation = nullptr;
    }

private:
    Handle<SingleNavigation> _navigation;
};

void SingleNavigation::Awake()
{
    ComponentSingleton::Awake();
    _viewStack.clear();
    _systemViewStack.clear();
    InitializeNavigation();
}

// Returns at once when the navigator is free; otherwise it logs one warning and checks the flag
// again each frame. It does not take the busy mark, so a caller that needs it must create its
// BusyScope with no await in between, or two waiters could both go ahead.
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

Task<ViewDescription> SingleNavigation::CreateViewDescAsync(const Configuration& configuration)
{
    ViewDescription desc = co_await SpawnViewDescAsync(configuration);
    auto& stack = configuration.Layer() == ContentLayer::System ? _systemViewStack : _viewStack;
    // Recorded only once the spawn has succeeded, so a failed spawn leaves no record. The view is
    // not prepared yet, which is why PushViewAsync has to undo this entry when a later step
    // throws.
    stack.push_back(desc);
    co_return desc;
}

void SingleNavigation::DiscardFailedView(const ViewDescription& desc)
{
    auto& stack = desc.Layer == ContentLayer::System ? _systemViewStack : _viewStack;
    // Matches by view, not by name, because two open views may share a name.
    std::erase_if(stack, [&](const ViewDescription& record) { return record.View == desc.View; });
    DiscardView(desc);
}

Task<> SingleNavigation::RestoreToForegroundAsync(std::string fromViewName)
{
    // A pop that removed the last page-stack view has nothing to bring back.
    if (_viewStack.empty()) co_return;
    // A copy, so the record stays valid even if the stack's storage changes during the await
    // below.
    ViewDescription top = _viewStack.back();
    ViewController* view = top.View.Get();
    if (view == nullptr) co_return;
    if (top.Layer == ContentLayer::Popup && popupViewGroup != nullptr) view->transform().SetParent(popupViewGroup);
    co_await view->ForegroundingAsync(fromViewName);
    // Activation waits until ForegroundingAsync has finished, so the view can get ready first;
    // Foregrounded comes last, when it is active and shown.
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
    // Takes charge of the set before the first await, so it goes back to the pool even if the wait
    // or a later step throws.
    PooledParameters parameters(configuration.GetParameters());
    co_await WaitUntilFree();
    BusyScope busy(*this, configuration.Name());
    TransitionScope transition(*this);
    co_await transition.Begin(configuration.GetTransitionType());
    // Runs before the new view is recorded; on the very first push the stack is still empty and
    // nothing is notified.
    SetBackgroundLastView(configuration.Name());
    ViewDescription desc = co_await CreateViewDescAsync(configuration);
    ViewController& view = *desc.View;
    try {
        co_await view.PrepareAsync(configuration.GetParameters());
        view.gameObject().SetActive(true);
        co_await PushAndShowView(desc, configuration.GetParameters());
    } catch (...) {
        // The record is already on its stack here, so it must be removed before the error goes on
        // to the opener. The rethrow then unwinds the scopes, which frees the busy mark and
        // returns the parameters.
        DiscardFailedView(desc);
        throw;
    }
    // The configuration's parameters must not be read after this point: the set is emptied and may
    // be lent out again. The destructor's own Release then finds null and does nothing.
    parameters.Release();
    co_await transition.End(configuration.GetTransitionType());
    // Freed before the hook, so a navigation request made from TransitionComplete does not find
    // the navigator still busy with this push.
    busy.Unlock();
    view.TransitionComplete();
    co_return &view;
}

Task<> SingleNavigation::PopAsync(bool restoreLast, TransitionType transitionType)
{
    co_await WaitUntilFree();
    // Checked after the wait, since the operation waited for may have changed the stacks. A single
    // remaining view cannot be popped while no system dialog is open; with one dialog open it can,
    // which leaves the page stack empty.
    if (_viewStack.size() <= 1 && _systemViewStack.empty()) throw NavigationException(NOTHING_TO_POP);
    if (_viewStack.empty()) throw NavigationException(NOTHING_TO_POP);
    // The record leaves the stack before the restore step, so RestoreToForegroundAsync finds the
    // view below it on top.
    ClosingRecord popped(*this, PopTop(_viewStack));
    BusyScope busy(*this, popped.Name());
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    if (restoreLast) co_await RestoreToForegroundAsync(popped.Name());
    co_await FinishClosingAsync(popped, transition, transitionType, busy);
}

// Closes the top system dialog with no transition type and brings no page-stack view to the
// foreground.
Task<> SingleNavigation::PopSystemAsync()
{
    co_await WaitUntilFree();
    if (_systemViewStack.empty()) throw NavigationException(NOTHING_TO_POP);
    ClosingRecord popped(*this, PopTop(_systemViewStack));
    BusyScope busy(*this, popped.Name());
    TransitionScope transition(*this);
    co_await transition.Begin(TransitionType::None);
    co_await FinishClosingAsync(popped, transition, TransitionType::None, busy);
}

// Closes the named view too, not just those above it. With A, B, C open and B named, C is released
// directly, B goes through the closing step and A returns to the foreground. If the name occurs
// twice, the one nearest the top is used.
Task<> SingleNavigation::PopToAsync(std::string toViewName, bool restoreLast, TransitionType transitionType)
{
    co_await WaitUntilFree();
    // This check also guarantees that the release loop below stops at a match before the stack
    // runs empty.
    const bool named = std::any_of(_viewStack.begin(), _viewStack.end(),
                                   [&](const ViewDescription& record) { return record.Name == toViewName; });
    if (!named) throw NavigationException(NOT_PUSHED);
    BusyScope busy(*this, "Pop To " + toViewName);
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    while (_viewStack.back().Name != toViewName) ReleaseViewDesc(PopTop(_viewStack));
    ClosingRecord target(*this, PopTop(_viewStack));
    if (restoreLast) co_await RestoreToForegroundAsync(toViewName);
    co_await FinishClosingAsync(target, transition, transitionType, busy);
}

Task<ViewController*> SingleNavigation::GoBackRootViewAsync(TransitionType transitionType)
{
    assert(!_viewStack.empty() && "GoBackRoot needs an open page");
    Log::Verbose(TAG, "Go back Main(" + _viewStack.front().Name + ")");
    co_await WaitUntilFree();
    // Tested after the wait, because an earlier request may have closed the other views in the
    // meantime.
    if (_viewStack.size() == 1) throw NavigationException(ALREADY_AT_ROOT);
    BusyScope busy(*this, "Go Back Root");
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    // Saved before the loop removes that record; the root is later told which view it came back
    // from.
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
    // Lives until the scene change ends, so the set is returned to the pool whether the change
    // succeeds or throws.
    PooledParameters sceneParameters(sceneConfig.GetParameters());
    co_await WaitUntilFree();
    co_await RunSceneChangeAsync(sceneConfig, nullptr);
}

// Empties the page stack from the top down and leaves the system stack alone. A record whose view
// is already gone skips the hide but is still released.
void SingleNavigation::ReleaseAllViews()
{
    while (!_viewStack.empty()) {
        ViewDescription top = PopTop(_viewStack);
        if (ViewController* view = top.View.Get()) view->ForceHide();
        ReleaseViewDesc(top);
    }
}

// On an empty stack this record becomes the bottom one, the view GoBackRootViewAsync returns to.
void SingleNavigation::RecordSceneRoot(const ViewDescription& desc) { _viewStack.push_back(desc); }

void SingleNavigation::ProcessBackKey()
{
    if (IsBackKeyLocked() || _viewStack.empty()) return;
    ViewController* top = _viewStack.back().View.Get();
    // A top view that is gone or does not accept the key swallows it; no view further down is
    // tried.
    if (top != nullptr && top->IsActiveBackKey()) top->BackKey();
}

// Searches from the top, so the most recently opened of several views with the same name wins. The
// result is null if that view is gone, even when an older one still exists.
ViewController* SingleNavigation::FindView(const std::string& viewName) const
{
    for (auto record = _viewStack.rbegin(); record != _viewStack.rend(); ++record) {
        if (record->Name == viewName) return record->View.Get();
    }
    return nullptr;
}

bool SingleNavigation::IsTopMostView(const std::string& viewName) const
{
    // Builds with NDEBUG drop this assert, so callers must make sure that a view is open.
    assert(!_viewStack.empty() && "IsTopMostView needs an open page");
    return _viewStack.back().Name == viewName;
}

std::string SingleNavigation::GetTopViewName() const { return _viewStack.empty() ? "None" : _viewStack.back().Name; }

} // namespace brindo
