// TreeNavigation: branches of views entered, left and restored one request at a time.
#include "navigation/TreeNavigation.h"
#include "navigation/AwaitAll.h"
#include "navigation/NavigationException.h"
#include "navigation/PooledParameters.h"
#include "platform/engine/GameObject.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"
#include <algorithm>
#include <utility>

namespace brindo {
namespace {

// Opens, leaves and restores branches of views; the requests share _tree, which holds the
// branches, the root, the top branch and the entry history. A branch or leaf request is checked
// first, then takes the working mark, begins its transition, opens a record, pushes and shows the
// view, and finally frees the mark. Closing requests pop records from the top branch and bring
// back what was uncovered. The checks must come before the mark is taken, since the mark itself
// makes RefuseWhileWorking throw. Scope objects clean up when a step throws, so the order in which
// a request declares them matters.
constexpr const char* TAG = "TreeNavigation";
constexpr const char* WORKING = "다른 작업중이다.";
constexpr const char* SAME_BRANCH = "이미 같은 브랜치를 사용중이다.";
constexpr int SERVICE_ORDER = 300;

void ActivateAndShow(ViewController& view)
{
    view.gameObject().SetActive(true);
    view.ForceShow();
}

} // namespace

// Holds the working mark for one operation; a step failing part-way still frees the navigator.
class TreeNavigation::WorkingScope {
public:
    explicit WorkingScope(TreeNavigation& navigation) : _navigation(&navigation) { navigation._lockWorking = true; }
    WorkingScope(const WorkingScope&) = delete;
    WorkingScope& operator=(const WorkingScope&) = delete;
    ~WorkingScope() { Unlock(); }
    // May be called early and again by the destructor. Clearing the handle makes the second call
    // do nothing; otherwise a scope that is destroyed late could free the mark of a request begun
    // in the meantime.
    void Unlock()
    {
        if (TreeNavigation* navigation = _navigation.Get()) navigation->_lockWorking = false;
        _navigation = nullptr;
    }

private:
    Handle<TreeNavigation> _navigation;
};

// An opening under way: unless it is kept, a failure puts the history, the
// root and the top branch back, and drops the record and the branch it made.
class TreeNavigation::OpeningRecord {
public:
    OpeningRecord(TreeNavigation& navigation, std::string name, std::vector<std::string> history)
        : _navigation(&navigation), _name(std::move(name)), _history(std::move(history)),
          _root(navigation._tree.Root), _top(navigation._tree.TopBranch)
    {
    }
    OpeningRecord(const OpeningRecord&) = delete;
    OpeningRecord& operator=(const OpeningRecord&) = delete;
    ~OpeningRecord()
    {
        // Requests declare this object after their WorkingScope, so it is destroyed first and the
        // tree is put back while the navigator is still marked as working.
        if (TreeNavigation* navigation = _navigation.Get(); navigation != nullptr && !_kept) RollBack(*navigation);
    }
    void Opened(const SmartRecord& opened)
    {
        // A page that was already open is not noted, so a failed re-entry leaves its view alone
        // and puts back only the history, root and top branch.
        if (opened.spawned) _spawned = opened;
    }
    void Keep() { _kept = true; }

private:
    void RollBack(TreeNavigation& navigation)
    {
        Tree& tree = navigation._tree;
        // The record is popped only when it is still the top of its branch. The pop has to precede
        // the next step, which drops the branch named by the request only if it is empty.
        if (_spawned && !_spawned->branch->Empty() && _spawned->branch->Top().View == _spawned->record.View) {
            _spawned->branch->Pop();
            navigation.DiscardView(_spawned->record);
        }
        if (tree.HasBranch(_name) && tree.GetBranch(_name)->Empty()) tree.Remove(_name);
        tree.BranchHistory = std::move(_history);
        tree.Root = _root;
        tree.TopBranch = _top;
        // CollapseToRoot forgets branches before a Change Branch opens its page, so the former top
        // may have to be registered again before it can be found by name.
        if (_top && !tree.HasBranch(_top->Name)) tree.Register(_top);
    }

    Handle<TreeNavigation> _navigation;
    std::string _name;
    std::vector<std::string> _history;
    Tree::BranchPointer _root;
    Tree::BranchPointer _top;
    std::optional<SmartRecord> _spawned;
    bool _kept = false;
};

void TreeNavigation::Awake()
{
    ComponentSingleton::Awake();
    _tree.Deinit();
    InitializeNavigation();
}

void TreeNavigation::BuildLayers()
{
    NavigationBase::BuildLayers();
    serviceViewGroup = &MakeLayer(transform(), "ServiceViewGroup", SERVICE_ORDER);
}

std::string TreeNavigation::MarkFromView(const Configuration& configuration) const
{
    std::string from = _tree.GetTopViewName();
    configuration.GetParameters().Set(FROM_VIEW_KEY, from);
    return from;
}

void TreeNavigation::RefuseWhileWorking() const
{
    if (_lockWorking) throw NavigationException(WORKING);
}

void TreeNavigation::RefuseCurrentBranch(const std::string& name) const
{
    // Looks at the last history entry only. With the history [home, shop], a request for shop
    // throws while one for home goes on.
    if (!_tree.BranchHistory.empty() && _tree.BranchHistory.back() == name) throw NavigationException(SAME_BRANCH);
}

void TreeNavigation::AdmitBranchRequest(const Configuration& configuration, const std::string& verb) const
{
    const std::string& name = configuration.Name();
    // MarkFromView also writes the "from_view" entry, so this line does more than log: without it
    // the view would not receive that entry. It runs before the checks, so a refused request has
    // the entry set too.
    Log::Verbose(TAG, verb + " to " + name + " from " + MarkFromView(configuration));
    RefuseWhileWorking();
    RefuseCurrentBranch(name);
    if (configuration.Layer() != ContentLayer::Page) {
        throw ArgumentException("configuration: a branch is entered with a page, not " + name);
    }
}

void TreeNavigation::ReenterPage(ViewController& page)
{
    page.transform().SetAsLastSibling();
    // The base Pop hides the effector, cancels the running token source and clears _pushed, so the
    // push that follows starts from a popped view.
    page.Pop();
}

Task<TreeNavigation::SmartRecord> TreeNavigation::CreateSmartViewDescAsync(const Configuration& configuration)
{
    const std::string& name = configuration.Name();
    if (configuration.Layer() == ContentLayer::Page) {
        // Avoids listing a branch twice in a row. A Change Branch back to the root meets this
        // case, as CollapseToRoot has already left the root's name as the last entry.
        if (_tree.BranchHistory.empty() || _tree.BranchHistory.back() != name) _tree.BranchHistory.push_back(name);
        Tree::BranchPointer branch = _tree.GetBranch(name);
        // A branch with records is entered again through its page, the bottom record, and nothing
        // is spawned. The false flag tells the caller to run ReenterPage before pushing.
        if (!branch->Empty()) co_return SmartRecord{branch, branch->Bottom(), false};
        ViewDescription desc = co_await SpawnViewDescAsync(configuration);
        branch->Push(desc);
        co_return SmartRecord{branch, desc, true};
    }
    if (!_tree.TopBranch) throw NavigationException("Push Leaf : no branch is open for " + name);
    // The branch is held in a local across the wait, so the leaf goes into the branch that was on
    // top when its spawning began.
    Tree::BranchPointer branch = _tree.TopBranch;
    ViewDescription desc = co_await SpawnViewDescAsync(configuration);
    branch->Push(desc);
    co_return SmartRecord{branch, desc, true};
}

void TreeNavigation::BackgroundPage(const Tree::BranchPointer& branch, const std::string& newViewName)
{
    if (!branch || branch->Empty()) return;
    if (ViewController* page = branch->Bottom().View.Get()) page->Background(newViewName);
}

// Goes from the top record down and keeps the records, so RestoreToForegroundAsync can show the
// same views again. Records whose view is gone are skipped.
void TreeNavigation::HideBranch(const Tree::BranchPointer& branch)
{
    if (!branch) return;
    const auto& records = branch->Records();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        ViewController* view = record->View.Get();
        if (view == nullptr) continue;
        view->ForceHide();
        view->gameObject().SetActive(false);
    }
}

// Releases from the top down until `keep` records are left; a branch with no more than that is
// untouched. With a page and two popups, keep 1 releases both popups and leaves the page, while
// keep 0 empties the branch.
void TreeNavigation::ReleaseRecords(Branch& branch, int keep)
{
    while (branch.Count() > keep) ReleaseViewDesc(branch.Pop());
}

void TreeNavigation::PopBranch(const Tree::BranchPointer& branch)
{
    if (!branch) return;
    // The root is treated differently because GoBackRoot needs its page: other branches are
    // emptied and removed, while the root loses the records above its page and is then hidden with
    // the page kept.
    if (branch != _tree.Root) {
        ReleaseRecords(*branch, 0);
        _tree.Remove(branch->Name);
        return;
    }
    while (!branch->Empty() && branch->Top().Name != branch->Name) ReleaseViewDesc(branch->Pop());
    HideBranch(branch);
}

void TreeNavigation::PopAllLeaf(Branch& branch) { ReleaseRecords(branch, 1); }

// Starts the hides of the whole branch together and releases the records only after they have
// ended, so no view goes in the middle of its hide. The branch is taken by value to keep it alive
// across the wait. It is not removed from the tree here.
Task<> TreeNavigation::HideAndPopBranch(Tree::BranchPointer branch)
{
    if (!branch) co_return;
    auto& hides = ListPool<Task<>>::Get();
    for (const ViewDescription& record : branch->Records()) {
        if (ViewController* view = record.View.Get()) hides.push_back(view->HideAsync());
    }
    co_await AwaitAll(hides);
    ReleaseRecords(*branch, 0);
}

void TreeNavigation::CollapseToRoot()
{
    const Tree::BranchPointer root = _tree.Root;
    _tree.BranchHistory.clear();
    if (root) _tree.BranchHistory.push_back(root->Name);
    for (const Tree::BranchPointer& branch : _tree.GetBranches()) {
        // The top branch is passed over because it is still on screen; the caller releases it
        // later. The root, when it is not on top, is cut down to its page and hidden.
        if (branch != _tree.TopBranch) PopBranch(branch);
    }
    _tree.ClearBranch();
    // Needed when the root is itself the top branch, as the loop skipped it and its leaves are
    // still open. Otherwise PopBranch has already removed them and this does nothing.
    if (root && !root->Empty()) PopAllLeaf(*root);
}

// Must run before TopBranch changes, because it looks for the popup on the branch being left.
// Moving that popup to the content group leaves the popup group to the views opened next.
void TreeNavigation::TryCleanupToplevelPopup()
{
    if (_tree.IsEmptyOpenedView()) return;
    const ViewDescription& top = _tree.TopBranch->Top();
    ViewController* view = top.View.Get();
    if (top.Layer == ContentLayer::Popup && view != nullptr) view->transform().SetParent(contentViewGroup);
}

void TreeNavigation::TrySetTopmostPopup()
{
    if (popupViewGroup == nullptr || contentViewGroup == nullptr) return;
    std::vector<Transform*> older;
    const auto& popups = popupViewGroup->gameObject().children();
    // The popups are gathered first because SetParent changes the child list being read. The last
    // child stays: of three popups the first two move. Writing the test as i + 1 < size also copes
    // with an empty list, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < popups.size(); ++i) older.push_back(&popups[i]->transform());
    for (Transform* popup : older) popup->SetParent(contentViewGroup);
}

Task<> TreeNavigation::RestoreToForegroundAsync(std::string fromViewName, Tree::BranchPointer branch,
                                                bool changedBranch)
{
    if (!branch || branch->Empty()) co_return;
    // Copied, along with the page's name and handle below, so that nothing here depends on a
    // reference into the branch's records after the wait.
    const ViewDescription top = branch->Top();
    if (changedBranch) {
        const auto& records = branch->Records();
        // Starts at 1 because record 0 is the page, which is shown further down once its
        // foregrounding has completed.
        for (std::size_t i = 1; i < records.size(); ++i) {
            if (ViewController* leaf = records[i].View.Get()) ActivateAndShow(*leaf);
        }
        const std::string pageName = branch->Bottom().Name;
        Handle<ViewController> page = branch->Bottom().View;
        if (ViewController* view = page.Get()) co_await view->ForegroundingAsync(fromViewName);
        // The handle is read again because the page may have been destroyed during the wait.
        if (ViewController* view = page.Get()) {
            ActivateAndShow(*view);
            view->Foregrounded(fromViewName);
            if (Foreground) Foreground(pageName, *view);
        }
    }
    ViewController* view = top.View.Get();
    if (view == nullptr) co_return;
    // The popup joins the popup group before TrySetTopmostPopup runs, so that the pass sees it
    // among the group's children when it moves the older ones out.
    if (top.Layer == ContentLayer::Popup && popupViewGroup != nullptr) view->transform().SetParent(popupViewGroup);
    TrySetTopmostPopup();
    ActivateAndShow(*view);
}

Task<TreeNavigation::SmartRecord> TreeNavigation::OpenRecordAsync(const Configuration& configuration,
                                                                  OpeningRecord& opening, Entering entering)
{
    SmartRecord smart = co_await CreateSmartViewDescAsync(configuration);
    // Told before the next wait, so that a view whose preparation throws is discarded by the
    // rollback.
    opening.Opened(smart);
    if (entering == Entering::Branch) _tree.TopBranch = smart.branch;
    ViewController& view = *smart.record.View;
    co_await view.PrepareAsync(configuration.GetParameters());
    view.gameObject().SetActive(true);
    // From here on the opening stands: if the later push, show or transition throws, the record
    // and the new top branch stay in the tree.
    opening.Keep();
    co_return smart;
}

Task<ViewController*> TreeNavigation::FinishOpeningAsync(ViewController& view, TransitionScope& transition,
                                                         TransitionType type, WorkingScope& working)
{
    co_await transition.End(type);
    view.TransitionComplete();
    // Freed after TransitionComplete, so a request made directly from that call is still refused,
    // yet before the result is returned, so the awaiting caller can make its next request at once.
    working.Unlock();
    co_return &view;
}

Task<ViewController*> TreeNavigation::PushRootViewAsync(Configuration configuration)
{
    ViewController* view = co_await PushBranchViewAsync(std::move(configuration), false);
    // Reached only when the push succeeded; a refused or failed one throws past this line and
    // leaves the former root in place.
    _tree.Root = _tree.TopBranch;
    co_return view;
}

Task<ViewController*> TreeNavigation::PushBranchViewAsync(Configuration configuration, bool pop)
{
    PooledParameters parameters(configuration.GetParameters());
    const std::string& name = configuration.Name();
    AdmitBranchRequest(configuration, "Push Branch");
    WorkingScope working(*this);
    TransitionScope transition(*this);
    co_await transition.Begin(configuration.GetTransitionType());
    OpeningRecord opening(*this, name, _tree.BranchHistory);
    TryCleanupToplevelPopup();
    _tree.TryRemoveBranchHistory(name);
    const Tree::BranchPointer oldTop = _tree.TopBranch;
    // The last entry is the branch being left, since admission refused a request naming it. With
    // [home, shop] and a request for map, shop is dropped here and opening map gives [home, map];
    // without `pop` the result is [home, shop, map].
    if (pop && !_tree.BranchHistory.empty()) _tree.BranchHistory.pop_back();
    const SmartRecord smart = co_await OpenRecordAsync(configuration, opening, Entering::Branch);
    ViewController& view = *smart.record.View;
    if (!smart.spawned) {
        PopAllLeaf(*smart.branch);
        ReenterPage(view);
    }
    // The old branch is hidden or released only once the new one is open, so a failed opening
    // leaves its views as they were.
    if (pop) {
        PopBranch(oldTop);
    } else {
        BackgroundPage(oldTop, name);
        HideBranch(oldTop);
    }
    co_await PushAndShowView(smart.record, configuration.GetParameters());
    parameters.Release();
    co_return co_await FinishOpeningAsync(view, transition, configuration.GetTransitionType(), working);
}

Task<ViewController*> TreeNavigation::ChangeBranchViewAsync(Configuration configuration)
{
    PooledParameters parameters(configuration.GetParameters());
    const std::string& name = configuration.Name();
    AdmitBranchRequest(configuration, "Change Branch");
    WorkingScope working(*this);
    TransitionScope transition(*this);
    co_await transition.Begin(configuration.GetTransitionType());
    TryCleanupToplevelPopup();
    const Tree::BranchPointer oldTop = _tree.TopBranch;
    CollapseToRoot();
    std::vector<std::string> history = _tree.BranchHistory;
    // The rollback history names only what survives the collapse. With home as root and shop on
    // top it is [home, shop], while the live history is just [home]; other branches are already
    // released and cannot come back.
    if (oldTop && oldTop != _tree.Root) history.push_back(oldTop->Name);
    OpeningRecord opening(*this, name, std::move(history));
    const SmartRecord smart = co_await OpenRecordAsync(configuration, opening, Entering::Branch);
    ViewController& view = *smart.record.View;
    // Only the root's page is still there to be entered again.
    if (!smart.spawned) ReenterPage(view);
    co_await PushAndShowView(smart.record, configuration.GetParameters());
    parameters.Release();
    // Waits until the new page is shown, so the old branch stays on screen until then. Assets are
    // unloaded after this release, when the old branch no longer holds its views.
    if (oldTop != smart.branch) PopBranch(oldTop);
    co_await UnloadUnusedAssetsAsync();
    co_return co_await FinishOpeningAsync(view, transition, configuration.GetTransitionType(), working);
}

Task<ViewController*> TreeNavigation::PushLeafViewAsync(Configuration configuration)
{
    PooledParameters parameters(configuration.GetParameters());
    const std::string& name = configuration.Name();
    const std::string from = MarkFromView(configuration);
    Log::Verbose(TAG, "Push Leaf : " + name + ", from : " + from);
    RefuseWhileWorking();
    const Tree::BranchPointer& top = _tree.TopBranch;
    // Compares with the page of the top branch only, so a popup may be opened over another of the
    // same name.
    if (!_tree.BranchHistory.empty() && top && !top->Empty() && top->Bottom().Name == name) {
        throw NavigationException(SAME_BRANCH);
    }
    WorkingScope working(*this);
    TransitionScope transition(*this);
    co_await transition.Begin(configuration.GetTransitionType());
    OpeningRecord opening(*this, name, _tree.BranchHistory);
    const SmartRecord smart = co_await OpenRecordAsync(configuration, opening, Entering::Leaf);
    ViewController& view = *smart.record.View;
    TrySetTopmostPopup();
    co_await PushAndShowView(smart.record, configuration.GetParameters());
    parameters.Release();
    co_return co_await FinishOpeningAsync(view, transition, configuration.GetTransitionType(), working);
}

Task<> TreeNavigation::PopAsync(bool restoreLast, TransitionType transitionType)
{
    RefuseWhileWorking();
    if (_tree.IsEmptyOpenedView()) throw NavigationException(NOT_PUSHED);
    WorkingScope working(*this);
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    const Tree::BranchPointer before = _tree.TopBranch;
    Tree::Popped popped = _tree.PopFromTopBranch();
    ClosingRecord closing(*this, popped.record);
    // Popping the last record of a branch can put another branch on top. Closing a popup over shop
    // leaves the same branch, so just its top view is shown; closing shop itself uncovers home,
    // whose page and leaves all come back.
    if (popped.uncovered && restoreLast) {
        co_await RestoreToForegroundAsync(closing.Name(), _tree.TopBranch, _tree.TopBranch != before);
    }
    co_await FinishClosingAsync(closing, transition, transitionType, working);
}

bool TreeNavigation::IsBelowTop(const std::string& viewName) const
{
    std::vector<Tree::BranchPointer> branches = _tree.GetBranches();
    // The root and top branches are added in case the tree does not list them; one found twice
    // does no harm to a yes-or-no answer.
    branches.push_back(_tree.Root);
    branches.push_back(_tree.TopBranch);
    const ViewDescription& top = _tree.TopBranch->Top();
    return std::any_of(branches.begin(), branches.end(), [&](const Tree::BranchPointer& branch) {
        if (!branch) return false;
        const auto& records = branch->Records();
        return std::any_of(records.begin(), records.end(), [&](const ViewDescription& record) {
            // Compares views rather than names, so a lower record that shares the top's name still
            // counts. The caller must have checked that a view is open, as the top is read without
            // a test.
            return record.Name == viewName && record.View != top.View;
        });
    });
}

// With shop, offer and confirm open, popping to shop releases confirm at once, because offer is
// uncovered, then returns offer, because shop is. The last record is left unreleased so that it
// can close through FinishClosingAsync. The loop also ends when nothing is uncovered.
ViewDescription TreeNavigation::PopUntilUncovered(const std::string& toViewName)
{
    while (true) {
        Tree::Popped popped = _tree.PopFromTopBranch();
        if (!popped.uncovered || popped.uncovered->Name == toViewName) return std::move(popped.record);
        ReleaseViewDesc(popped.record);
    }
}

Task<> TreeNavigation::PopToAsync(std::string toViewName, bool restoreLast, TransitionType transitionType)
{
    RefuseWhileWorking();
    // Searches before anything is closed, so an unknown name throws with the tree unchanged.
    if (_tree.IsEmptyOpenedView() || !IsBelowTop(toViewName)) throw NavigationException(NOT_PUSHED);
    WorkingScope working(*this);
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    const Tree::BranchPointer before = _tree.TopBranch;
    ClosingRecord closing(*this, PopUntilUncovered(toViewName));
    if (restoreLast) co_await RestoreToForegroundAsync(closing.Name(), _tree.TopBranch, _tree.TopBranch != before);
    co_await FinishClosingAsync(closing, transition, transitionType, working);
}

Task<ViewController*> TreeNavigation::GoBackRootViewAsync(TransitionType transitionType)
{
    Log::Verbose(TAG, "Go back root(" + (_tree.Root ? _tree.Root->Name : std::string()) + ")");
    RefuseWhileWorking();
    if (_tree.Root == _tree.TopBranch) throw NavigationException(ALREADY_AT_ROOT);
    WorkingScope working(*this);
    TransitionScope transition(*this);
    co_await transition.Begin(transitionType);
    const Tree::BranchPointer oldTop = _tree.TopBranch;
    const std::string from = oldTop && !oldTop->Empty() ? oldTop->Bottom().Name : "None";
    TryCleanupToplevelPopup();
    // Must come before TopBranch is set to the root: the collapse spares the top branch, which
    // lets HideAndPopBranch hide the old one properly before releasing it.
    CollapseToRoot();
    _tree.TopBranch = _tree.Root;
    co_await HideAndPopBranch(oldTop);
    // Passing true has the root page foregrounded and activated again, which it needs after the
    // collapse hid it.
    co_await RestoreToForegroundAsync(from, _tree.Root, true);
    co_await transition.End(transitionType);
    working.Unlock();
    const Tree::BranchPointer& root = _tree.Root;
    co_return root && !root->Empty() ? root->Bottom().View.Get() : nullptr;
}

Task<> TreeNavigation::ChangeSceneAsync(Configuration sceneConfig)
{
    PooledParameters sceneParameters(sceneConfig.GetParameters());
    const std::string from = _tree.GetTopViewName();
    Log::Verbose(TAG, "ChangeScene : " + sceneConfig.Name() + " from :" + from);
    RefuseWhileWorking();
    Parameters& parameters = sceneConfig.GetParameters();
    parameters.Set(FROM_VIEW_KEY, from);
    // Read before the name is overwritten below, so the new scene receives the name of the one
    // before it; on the first change that name is empty.
    parameters.Set(PREV_SCENE_KEY, _lastSceneName);
    _lastSceneName = sceneConfig.Name();
    co_await RunSceneChangeAsync(sceneConfig, LoadingStepper);
}

void TreeNavigation::ReleaseAllViews()
{
    std::vector<Tree::BranchPointer> branches = _tree.GetBranches();
    // The root or top branch may be missing from the tree's list, and its views would then be left
    // unreleased. The search keeps a branch from being added twice.
    for (const Tree::BranchPointer& branch : {_tree.Root, _tree.TopBranch}) {
        if (branch && std::find(branches.begin(), branches.end(), branch) == branches.end()) branches.push_back(branch);
    }
    for (const Tree::BranchPointer& branch : branches) {
        while (!branch->Empty()) {
            ViewDescription record = branch->Pop();
            if (ViewController* view = record.View.Get()) view->ForceHide();
            ReleaseViewDesc(record);
        }
    }
    _tree.Deinit();
}

// Makes the scene's first view the root, the top branch and the latest history entry together, so
// later requests treat it like a page opened with PushRootAsync.
void TreeNavigation::RecordSceneRoot(const ViewDescription& desc)
{
    _tree.BranchHistory.push_back(desc.Name);
    Tree::BranchPointer branch = _tree.GetBranch(desc.Name);
    branch->Push(desc);
    _tree.Root = branch;
    _tree.TopBranch = branch;
}

void TreeNavigation::ProcessBackKey()
{
    if (IsBackKeyLocked() || _tree.IsEmptyOpenedView()) return;
    ViewController* top = _tree.TopBranch->Top().View.Get();
    if (top != nullptr && top->IsActiveBackKey()) top->BackKey();
}

// When a name occurs twice, the record nearest the top wins. The result is null if that record's
// view is gone, even when a lower one still exists.
ViewController* TreeNavigation::FindView(const std::string& viewName) const
{
    if (!_tree.TopBranch) return nullptr;
    const auto& records = _tree.TopBranch->Records();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->Name == viewName) return record->View.Get();
    }
    return nullptr;
}

bool TreeNavigation::IsTopMostView(const std::string& viewName) const
{
    // With nothing open only an empty name matches, in step with GetTopMostViewName.
    if (_tree.IsEmptyOpenedView()) return viewName.empty();
    return _tree.TopBranch->Top().Name == viewName;
}

std::string TreeNavigation::GetTopMostViewName() const
{
    return _tree.IsEmptyOpenedView() ? std::string() : _tree.TopBranch->Top().Name;
}

} // namespace brindo
