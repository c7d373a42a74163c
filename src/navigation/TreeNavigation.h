// TreeNavigation: a navigator that keeps open views in branches. Each branch
// is a page with the popups opened over it (its leaves); entering another
// branch hides the current one (or releases it) instead of stacking the new
// page over it, and coming back to a branch shows its page and leaves again.
// A request made while another runs is refused at once, not held back.
//
//   co_await nav.PushRootAsync(home);
//   co_await nav.PushBranchAsync(shop, false);   // home hidden, shop on screen
//   co_await nav.PushLeafAsync(offerPopup);      // a leaf of shop
//   co_await nav.GoBackRoot();                   // shop released, home back
#pragma once
#include "navigation/NavigationBase.h"
#include "navigation/NavigationTree.h"
#include "toolkit/ComponentSingleton.h"
#include <string>

namespace brindo {

class TreeNavigation : public ComponentSingleton<TreeNavigation, NavigationBase> {
public:
    using Branch = NavigationBranch;
    using Tree = NavigationTree;

    // The entries every opening request receives.
    static constexpr const char* FROM_VIEW_KEY = "from_view";
    static constexpr const char* PREV_SCENE_KEY = "prev_scene";

    // A group node for the host's services; no view is placed there.
    Transform* serviceViewGroup = nullptr;
    ILoadingStepper* LoadingStepper = nullptr;

    void Awake() override;
    void BuildLayers() override;

    // Opens the page as the root branch.
    template <typename T = ViewController>
    Task<T*> PushRootAsync(Configuration configuration)
    {
        co_return dynamic_cast<T*>(co_await PushRootViewAsync(std::move(configuration)));
    }
    // Enters the page's branch; the current branch is hidden, or released when `pop`.
    template <typename T = ViewController>
    Task<T*> PushBranchAsync(Configuration configuration, bool pop)
    {
        co_return dynamic_cast<T*>(co_await PushBranchViewAsync(std::move(configuration), pop));
    }
    // Releases every branch but the root and enters the page's branch.
    template <typename T = ViewController>
    Task<T*> ChangeBranch(Configuration configuration)
    {
        co_return dynamic_cast<T*>(co_await ChangeBranchViewAsync(std::move(configuration)));
    }
    // Opens a popup (or another view that is not a page) in the current branch.
    template <typename T = ViewController>
    Task<T*> PushLeafAsync(Configuration configuration)
    {
        co_return dynamic_cast<T*>(co_await PushLeafViewAsync(std::move(configuration)));
    }
    // Closes the top record of the current branch.
    Task<> PopAsync(bool restoreLast = true, TransitionType transitionType = TransitionType::None) override;
    // There are no system dialogs here: completes at once.
    Task<> PopSystemAsync() override { return CompletedTask(); }
    // Closes records until the named one is on top; it stays open.
    Task<> PopToAsync(std::string toViewName, bool restoreLast = true,
                      TransitionType transitionType = TransitionType::None);
    // Releases every branch but the root and brings the root page back.
    template <typename T = ViewController>
    Task<T*> GoBackRoot(TransitionType transitionType = TransitionType::None)
    {
        co_return dynamic_cast<T*>(co_await GoBackRootViewAsync(transitionType));
    }
    Task<> ChangeSceneAsync(Configuration sceneConfig);

    // Searches the top branch only, top to bottom.
    template <typename T = ViewController>
    [[nodiscard]] T* GetViewController(const std::string& viewName) const
    {
        return dynamic_cast<T*>(FindView(viewName));
    }
    [[nodiscard]] bool IsTopMostView(const std::string& viewName) const;
    [[nodiscard]] std::string GetTopMostViewName() const;
    void ProcessBackKey() override;

    [[nodiscard]] Transform* ServiceViewGroup() const { return serviceViewGroup; }
    [[nodiscard]] bool IsWorking() const { return _lockWorking; }
    [[nodiscard]] const Tree& GetTree() const { return _tree; }

protected:
    [[nodiscard]] const char* LogTag() const override { return "TreeNavigation"; }
    void ReleaseAllViews() override;
    void RecordSceneRoot(const ViewDescription& desc) override;

private:
    class WorkingScope;
    class OpeningRecord;
    struct SmartRecord {
        Tree::BranchPointer branch;
        ViewDescription record;
        bool spawned = false;
    };

    Task<ViewController*> PushRootViewAsync(Configuration configuration);
    Task<ViewController*> PushBranchViewAsync(Configuration configuration, bool pop);
    Task<ViewController*> ChangeBranchViewAsync(Configuration configuration);
    Task<ViewController*> PushLeafViewAsync(Configuration configuration);
    Task<ViewController*> GoBackRootViewAsync(TransitionType transitionType);

    // The "from_view" entry, from the view on top when the request starts.
    std::string MarkFromView(const Configuration& configuration) const;
    void RefuseWhileWorking() const;
    void RefuseCurrentBranch(const std::string& name) const;
    // Marks "from_view", logs the request and refuses it while working, for the branch on top or for a non-page.
    void AdmitBranchRequest(const Configuration& configuration, const std::string& verb) const;
    // Lets an existing page be pushed again, drawn above its siblings.
    static void ReenterPage(ViewController& page);
    Task<SmartRecord> CreateSmartViewDescAsync(const Configuration& configuration);
    enum class Entering { Branch, Leaf };
    // The smart record, prepared and activated; entering a branch makes it the top branch.
    Task<SmartRecord> OpenRecordAsync(const Configuration& configuration, OpeningRecord& opening, Entering entering);
    // Ends the transition, tells the view it is over and frees the navigator.
    Task<ViewController*> FinishOpeningAsync(ViewController& view, TransitionScope& transition, TransitionType type,
                                             WorkingScope& working);
    static void BackgroundPage(const Tree::BranchPointer& branch, const std::string& newViewName);
    static void HideBranch(const Tree::BranchPointer& branch);
    void PopBranch(const Tree::BranchPointer& branch);
    void PopAllLeaf(Branch& branch);
    void ReleaseRecords(Branch& branch, int keep);
    Task<> HideAndPopBranch(Tree::BranchPointer branch);
    // Releases every branch but the root and the top one, forgets them, and keeps the root's page alone.
    void CollapseToRoot();
    void TryCleanupToplevelPopup();
    void TrySetTopmostPopup();
    Task<> RestoreToForegroundAsync(std::string fromViewName, Tree::BranchPointer branch, bool changedBranch);
    // Pops from the top branch until a record named `toViewName` is uncovered; returns the last popped.
    ViewDescription PopUntilUncovered(const std::string& toViewName);
    [[nodiscard]] bool IsBelowTop(const std::string& viewName) const;
    [[nodiscard]] ViewController* FindView(const std::string& viewName) const;

    Tree _tree;
    std::string _lastSceneName;
    bool _lockWorking = false;
};

} // namespace brindo
