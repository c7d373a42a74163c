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
#include "navigation/NavigationBase.h"
#include "toolkit/ComponentSingleton.h"
#include <string>
#include <vector>

namespace brindo {

class SingleNavigation : public ComponentSingleton<SingleNavigation, NavigationBase> {
public:
    void Awake() override;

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

    void ProcessBackKey() override;

    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    [[nodiscard]] const std::vector<ViewDescription>& ViewStack() const { return _viewStack; }
    [[nodiscard]] const std::vector<ViewDescription>& SystemViewStack() const { return _systemViewStack; }

protected:
    [[nodiscard]] const char* LogTag() const override { return "SingleNavigation"; }
    void ReleaseAllViews() override;
    void RecordSceneRoot(const ViewDescription& desc) override;

private:
    class BusyScope;

    Task<ViewController*> PushViewAsync(Configuration configuration);
    Task<ViewController*> GoBackRootViewAsync(TransitionType transitionType);
    Task<> WaitUntilFree();
    void LockBusy(std::string cause);
    void UnlockBusy();
    Task<ViewDescription> CreateViewDescAsync(const Configuration& configuration);
    // A push whose view failed to open drops its record, its parameters and the view.
    void DiscardFailedView(const ViewDescription& desc);
    Task<> RestoreToForegroundAsync(std::string fromViewName);
    void SetBackgroundLastView(const std::string& newViewName);
    [[nodiscard]] ViewController* FindView(const std::string& viewName) const;

    bool _isBusy = false;
    std::string _busyCause;
    std::vector<ViewDescription> _viewStack;
    std::vector<ViewDescription> _systemViewStack;
};

} // namespace brindo
