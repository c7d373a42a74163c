// ViewController: the base of every screen (page, popup, system dialog,
// sub-view). A navigator creates the view, drives the public steps below in
// a fixed order and destroys it; screens override the protected On... steps.
// A view never opens or closes itself: it asks its Navigation.
#pragma once
#include "navigation/INavigation.h"
#include "navigation/Parameters.h"
#include "platform/core/Cancellation.h"
#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brindo {

class Canvas;
class RectTransform;
class SubViewController;
class ViewControllerEffector;

class ViewController : public Component {
public:
    // For a sub-view: whether it is shown and hidden with its parent.
    bool isShowOnPushed = true;
    // The show and hide effect, set in the view's template.
    ViewControllerEffector* effector = nullptr;

    ~ViewController() override;

    void Awake() override;
    void OnDestroy() override;

    Task<> PrepareAsync(Parameters& parameters);
    void Push(Parameters& parameters);
    Task<> ShowAsync();
    Task<> HideAsync();
    void Pop();
    void PopComplete();
    void ForceShow();
    void ForceHide();
    Task<> ForegroundingAsync(std::string viewName);
    void Foregrounded(const std::string& viewName) { OnForeground(viewName); }
    void Background(const std::string& viewName);
    // Runs OnTransitionComplete, then starts OnTransitionCompleteAsync without waiting.
    void TransitionComplete();
    void BackKey() { OnBackKey(); }

    [[nodiscard]] bool IsActiveBackKey() const { return _activatedBackKey; }
    void SetActiveBackKey(bool active) { _activatedBackKey = active; }
    // Makes the view's canvas a layer of its own drawn at this order.
    void SetSortingOrder(int order);
    [[nodiscard]] int GetSortingOrder() const;

    [[nodiscard]] bool IsBackground() const { return _isBackground; }
    [[nodiscard]] bool Pushed() const { return _pushed; }
    [[nodiscard]] bool Showed() const { return _showed; }
    [[nodiscard]] const std::vector<SubViewController*>& SubViews() const { return _subViews; }

    // Cancelled at pop and at destruction; a fresh token after each pop.
    [[nodiscard]] CancellationToken Token() { return Cts().Token(); }
    [[nodiscard]] Observable<Unit> OnPopAsObservable();
    [[nodiscard]] Observable<Unit> OnHideAsObservable();

    // Set by the navigator right after spawning.
    INavigation* Navigation = nullptr;

protected:
    virtual void OnCreated();
    virtual void OnTeardown();
    virtual Task<> OnPrepareAsync(Parameters&) { return CompletedTask(); }
    virtual void OnPush(Parameters&) { _pushed = true; }
    virtual void OnPop();
    virtual void OnPopComplete() {}
    virtual Task<> OnShowAsync() { return CompletedTask(); }
    virtual Task<> OnHideAsync() { return CompletedTask(); }
    virtual Task<> OnForegroundingAsync(std::string) { return CompletedTask(); }
    virtual void OnForeground(const std::string&) {}
    virtual void OnBackground(const std::string&) {}
    virtual void OnTransitionComplete() {}
    virtual Task<> OnTransitionCompleteAsync() { return CompletedTask(); }
    // The base pops the top page-stack view, without waiting.
    virtual void OnBackKey();

    CancellationTokenSource& Cts();
    [[nodiscard]] bool IsCancellationRequested() const { return _cts && _cts->IsCancellationRequested(); }
    void AddSubView(SubViewController& subView);
    void SetPushed(bool pushed) { _pushed = pushed; }
    [[nodiscard]] RectTransform* rectTransform() const { return _rectTransform; }

private:
    enum class Visibility { Show, Hide };

    void DiscoverSubViews(GameObject& node);
    // The effect, the view's own step and the following sub-views' steps, in a pooled list.
    std::vector<Task<>>& CollectVisibilityTasks(Visibility change);
    void DropCts();

    std::vector<SubViewController*> _subViews;
    Canvas* _canvas = nullptr;
    RectTransform* _rectTransform = nullptr;
    bool _isBackground = false;
    bool _pushed = false;
    bool _showed = false;
    std::unique_ptr<CancellationTokenSource> _cts;
    std::unique_ptr<Subject<Unit>> _onPopped;
    std::unique_ptr<Subject<Unit>> _onHide;
    bool _activatedBackKey = true;
};

} // namespace brindo
