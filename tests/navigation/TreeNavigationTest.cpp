// The tree navigator: branches entered, re-entered, changed and left, leaves
// and the popup group, refusals, failed steps and the back key.
#include "NavigationFixture.h"
#include "navigation/ILoadingStepper.h"
#include "navigation/ParametersPool.h"
#include "navigation/SceneController.h"
#include "navigation/TreeNavigation.h"
#include "platform/engine/Input.h"

namespace brindo::testing {
namespace {

using Names = std::vector<std::string>;

// The helpers run one request to its end before returning, so the tests read as a sequence of
// finished steps. Tests that need a request still in flight call the navigator directly.
class TreeNavigationTest : public NavigatorTest<TreeNavigation> {
protected:
    ViewController* Root(const std::string& name) { return Run(nav.PushRootAsync(Request(name))); }
    // When `error` is given, a failed push returns null and leaves its text there for the test to
    // check.
    ViewController* Branch(const std::string& name, bool pop = false, std::string* error = nullptr)
    {
        return Run(nav.PushBranchAsync(Request(name), pop), error);
    }
    ViewController* Leaf(const std::string& name) { return Run(nav.PushLeafAsync(Request(name))); }
    void Pop(bool restoreLast = true) { Run(nav.PopAsync(restoreLast)); }

    // Branch names in order of entry, with the branch on top last. It is a copy, so later requests
    // do not change it.
    Names History() const { return nav.GetTree().BranchHistory; }
    // The records of the top branch alone, starting with the branch's own page. A root must have
    // been pushed, because TopBranch is dereferenced.
    Names TopBranchNames() const
    {
        Names names;
        for (const auto& record : nav.GetTree().TopBranch->Records()) names.push_back(record.Name);
        return names;
    }
    // Views released in the current frame may still be counted, so tests run a frame first where
    // that matters.
    int ChildCount(const char* group) { return nav.transform().Find(group)->childCount(); }
};

// Entering Shop puts Home in the background and makes it inactive, while a leaf leaves the page
// under it alone. In the journal, Shop is prepared before Home is told, so the old page stays up
// until the new one is ready.
TEST_F(TreeNavigationTest, EnteringABranchHidesTheOldOneAndALeafJoinsTheNewOne)
{
    ViewController* home = Root("Home");
    ViewController* shop = Branch("Shop");
    Leaf("PopupOffer");
    EXPECT_EQ(History(), (Names{"Home", "Shop"}));
    EXPECT_EQ(TopBranchNames(), (Names{"Shop", "PopupOffer"}));
    EXPECT_EQ(nav.GetTree().Root->Name, "Home");
    EXPECT_TRUE(home->IsBackground());
    EXPECT_FALSE(home->Showed());
    EXPECT_FALSE(home->gameObject().activeSelf());
    const Names opened{"Home:prepare",       "Home:push",         "Home:show",          "Home:transitionComplete",
                       "Shop:prepare",       "Home:background>Shop", "Shop:push",       "Shop:show",
                       "Shop:transitionComplete", "PopupOffer:prepare", "PopupOffer:push", "PopupOffer:show",
                       "PopupOffer:transitionComplete"};
    EXPECT_EQ(TakeJournal(), opened);
    EXPECT_EQ(nav.GetTopMostViewName(), "PopupOffer");
    EXPECT_EQ(nav.GetViewController<ViewController>("Shop"), shop);
    // Home is still open, yet the lookup by name does not find it once another branch is on top.
    EXPECT_EQ(nav.GetViewController<ViewController>("Home"), nullptr);

    // Closing the leaf uncovers the branch's own page: no foreground callbacks.
    Pop();
    EXPECT_EQ(TakeJournal(), (Names{"PopupOffer:hide", "PopupOffer:pop", "PopupOffer:popComplete"}));
    EXPECT_TRUE(nav.IsTopMostView("Shop"));
    EXPECT_EQ(ParametersPool::CountActive(), 0);
}

// Shop moves from the middle of the history to its end: Home, Shop, Bag becomes Home, Bag, Shop,
// with no second entry. Its leaf is released, and the same page object is popped and then pushed
// afresh.
TEST_F(TreeNavigationTest, ReEnteringABranchReleasesItsLeavesAndReusesItsPage)
{
    Root("Home");
    ViewController* first = Branch("Shop");
    Leaf("PopupOffer");
    Branch("Bag");
    TakeJournal();
    ViewController* again = Branch("Shop");

    EXPECT_EQ(again, first);
    EXPECT_EQ(History(), (Names{"Home", "Bag", "Shop"}));
    EXPECT_EQ(TopBranchNames(), (Names{"Shop"}));
    const Names expected{"Shop:prepare", "PopupOffer:pop", "Shop:pop", "Bag:background>Shop",
                         "Shop:push",    "Shop:show",      "Shop:transitionComplete"};
    EXPECT_EQ(TakeJournal(), expected);
    EXPECT_TRUE(first->Showed());
    Frames(1);
    // Home, Bag and the one Shop page; the released popup is gone.
    EXPECT_EQ(ChildCount("ContentViewGroup"), 3);
    EXPECT_EQ(ChildCount("PopupViewGroup"), 0);
    // Index 2 is the last of the three children, so the reused page has been moved to the end,
    // over Home and Bag.
    EXPECT_EQ(first->transform().GetSiblingIndex(), 2);
}

// The old branch is popped leaf first and then torn down, with no background or hide call, since
// it will not be returned to. After that, popping Bag leads straight to Home.
TEST_F(TreeNavigationTest, EnteringABranchWithPopReleasesTheOldBranch)
{
    Root("Home");
    Branch("Shop");
    Leaf("PopupOffer");
    TakeJournal();
    Branch("Bag", true);
    EXPECT_EQ(History(), (Names{"Home", "Bag"}));
    EXPECT_FALSE(nav.GetTree().HasBranch("Shop"));
    const Names expected{"Bag:prepare", "PopupOffer:pop",      "Shop:pop",     "Bag:push",
                         "Bag:show",    "Bag:transitionComplete", "PopupOffer:teardown", "Shop:teardown"};
    EXPECT_EQ(TakeJournal(), expected);
    Pop();
    EXPECT_TRUE(nav.IsTopMostView("Home"));
}

// Home is brought to the foreground before Shop hides, so a page is in place when the old one
// goes.
TEST_F(TreeNavigationTest, PoppingABranchsLastRecordRemovesItAndForegroundsThePreviousPage)
{
    Root("Home");
    Branch("Shop");
    Names foregrounds;
    // The navigator's own hook is recorded apart from the journal, which holds what the views
    // themselves are told.
    nav.Foreground = [&](const std::string& name, ViewController&) { foregrounds.push_back(name); };
    TakeJournal();
    Pop();
    EXPECT_EQ(TakeJournal(), (Names{"Home:foreground<Shop", "Shop:hide", "Shop:pop", "Shop:popComplete"}));
    EXPECT_EQ(foregrounds, Names{"Home"});
    EXPECT_EQ(History(), Names{"Home"});
    EXPECT_FALSE(nav.GetTree().HasBranch("Shop"));
    // With Shop gone, the root is the top branch as well, so both refer to the same one.
    EXPECT_EQ(nav.GetTree().TopBranch, nav.GetTree().Root);
    ViewController* home = nav.GetViewController<ViewController>("Home");
    EXPECT_TRUE(home->Showed());
    EXPECT_FALSE(home->IsBackground());
    EXPECT_TRUE(home->gameObject().activeSelf());
}

TEST_F(TreeNavigationTest, ARestoredBranchShowsItsLeavesAgain)
{
    Root("Home");
    Leaf("PopupNews");
    Branch("Shop");
    ViewController* news = nullptr;
    // The popup belongs to a branch that is no longer on top, where the lookup by name returns
    // null, so it is taken from the root's records.
    for (const auto& record : nav.GetTree().Root->Records()) {
        if (record.Name == "PopupNews") news = record.View.Get();
    }
    ASSERT_NE(news, nullptr);
    EXPECT_FALSE(news->gameObject().activeSelf());
    // Popping Shop's only record drops that branch, and the root returns as a whole: its popup is
    // active and shown again and sits in the popup group.
    Pop();
    EXPECT_TRUE(news->gameObject().activeSelf());
    EXPECT_TRUE(news->Showed());
    EXPECT_TRUE(nav.IsTopMostView("PopupNews"));
    EXPECT_EQ(news->transform().parent(), nav.popupViewGroup);
}

// Shop with its leaf and the root's leaf are released before Settings is prepared. Bag, the branch
// on top, is kept until Settings has been shown, so there is a page on screen throughout.
TEST_F(TreeNavigationTest, ChangingBranchKeepsOnlyTheRootAndTheNewBranch)
{
    Root("Home");
    Leaf("PopupNews");
    Branch("Shop");
    Leaf("PopupOffer");
    Branch("Bag");
    TakeJournal();
    ViewController* settings = Run(nav.ChangeBranch(Request("Settings")));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(History(), (Names{"Home", "Settings"}));
    // One branch is counted here where the history names two, Home and Settings.
    EXPECT_EQ(nav.GetTree().GetBranches().size(), 1u);
    // The root keeps its own page and loses PopupNews.
    EXPECT_EQ(nav.GetTree().Root->Records().size(), 1u);
    // The released views are gone (torn down at the end of the frame) before the change ends.
    const Names expected{"PopupOffer:pop",      "Shop:pop",          "PopupNews:pop",      "Settings:prepare",
                         "Settings:push",       "Settings:show",     "Bag:pop",            "PopupOffer:teardown",
                         "Shop:teardown",       "PopupNews:teardown", "Bag:teardown",      "Settings:transitionComplete"};
    EXPECT_EQ(TakeJournal(), expected);

    // Back to the root: the branch hides and goes, the root page comes back.
    Names foregrounds;
    nav.Foreground = [&](const std::string& name, ViewController&) { foregrounds.push_back(name); };
    // Returns the root's bottom record, its page, whatever was on top before.
    ViewController* home = Run(nav.GoBackRoot());
    EXPECT_EQ(home, nav.GetTree().Root->Bottom().View.Get());
    EXPECT_EQ(TakeJournal(), (Names{"Settings:hide", "Settings:pop", "Home:foreground<Settings"}));
    EXPECT_EQ(foregrounds, Names{"Home"});
    EXPECT_EQ(History(), Names{"Home"});
    EXPECT_TRUE(home->Showed());
    Frames(1);
    EXPECT_EQ(ChildCount("ContentViewGroup"), 1);
}

// An older popup is not closed when a newer one opens; it is moved to the content group. After
// three popups, and again after four, the popup group has one child.
TEST_F(TreeNavigationTest, OnlyTheNewestPopupStaysInThePopupGroup)
{
    Root("Home");
    std::vector<ViewController*> popups;
    for (const char* name : {"PopupA", "PopupB", "PopupC"}) popups.push_back(Leaf(name));
    EXPECT_EQ(ChildCount("PopupViewGroup"), 1);
    ViewController* fourth = Leaf("PopupD");
    EXPECT_EQ(ChildCount("PopupViewGroup"), 1);
    EXPECT_EQ(fourth->transform().parent(), nav.popupViewGroup);
    for (ViewController* popup : popups) EXPECT_EQ(popup->transform().parent(), nav.contentViewGroup);

    // Closing the newest puts the one uncovered back in the popup group.
    Pop();
    EXPECT_EQ(popups.back()->transform().parent(), nav.popupViewGroup);
}

// The named view stays open here, so closing down to PopupA takes away just PopupB, with the usual
// hide, pop and popComplete.
TEST_F(TreeNavigationTest, PopToTheViewJustBelowTheTopClosesOnlyTheTop)
{
    Root("Home");
    Leaf("PopupA");
    Leaf("PopupB");
    TakeJournal();
    Run(nav.PopToAsync("PopupA"));
    EXPECT_EQ(TakeJournal(), (Names{"PopupB:hide", "PopupB:pop", "PopupB:popComplete"}));
    EXPECT_EQ(TopBranchNames(), (Names{"Home", "PopupA"}));

    // Across branches: the named page's branch comes back on top.
    Branch("Shop");
    Leaf("PopupOffer");
    TakeJournal();
    // The target lies in the branch below, so all of Shop goes: its leaf with a bare pop, its page
    // with the full sequence. Home then returns with PopupA, its former top, on top.
    Run(nav.PopToAsync("PopupA"));
    EXPECT_EQ(TakeJournal(), (Names{"PopupOffer:pop", "Home:foreground<Shop", "Shop:hide", "Shop:pop",
                                    "Shop:popComplete"}));
    EXPECT_EQ(History(), Names{"Home"});
    EXPECT_TRUE(nav.IsTopMostView("PopupA"));
}

TEST_F(TreeNavigationTest, RefusalsFailAtOnceWithTheirTextAndChangeNothing)
{
    struct Case {
        const char* label;
        std::function<Task<>()> request;
        const char* error;
    };
    // Turns a task of any result type into Task<>. The task is taken by value, so the coroutine
    // owns it until it ends, and the lambda has no captures that could go out of scope first.
    auto drop = [](auto task) -> Task<> { co_await std::move(task); };
    // The top view itself counts as not found for PopToAsync, just like a name that is not open. A
    // leaf may not carry the name of its branch's page either.
    const Case cases[] = {
        {"the branch on top", [&] { return drop(nav.PushBranchAsync(Request("Shop"), false)); },
         "이미 같은 브랜치를 사용중이다."},
        {"a change to the branch on top", [&] { return drop(nav.ChangeBranch(Request("Shop"))); },
         "이미 같은 브랜치를 사용중이다."},
        {"a leaf named as the branch's page", [&] { return drop(nav.PushLeafAsync(Request("Shop"))); },
         "이미 같은 브랜치를 사용중이다."},
        {"pop to a view not open", [&] { return nav.PopToAsync("Nowhere"); }, "Pop 실패 : Push된 뷰-기록이 없다."},
        {"pop to the top view itself", [&] { return nav.PopToAsync("Shop"); }, "Pop 실패 : Push된 뷰-기록이 없다."},
        {"a page transition",
         [&] { return drop(nav.PushLeafAsync(Request("PopupOffer", TransitionType::Page))); },
         "type: unsupported transition 2"},
    };
    Root("Home");
    Branch("Shop");
    TakeJournal();
    for (const Case& c : cases) {
        Outcome outcome;
        Track(c.request(), outcome).Forget();
        // No frame has been run since the request was made, so a refusal must complete at once and
        // not on a later frame.
        EXPECT_TRUE(outcome.done) << c.label;
        EXPECT_EQ(outcome.error, c.error) << c.label;
        EXPECT_EQ(History(), (Names{"Home", "Shop"})) << c.label;
        EXPECT_EQ(TopBranchNames(), Names{"Shop"}) << c.label;
        EXPECT_FALSE(nav.IsWorking()) << c.label;
        EXPECT_EQ(nav.TransitionLockCount(), 0) << c.label;
        EXPECT_FALSE(nav.transitionProgressObject->activeSelf()) << c.label;
        EXPECT_EQ(ParametersPool::CountActive(), 0) << c.label;
    }
    // Emptied before the loop and read once after it, so a callback made by any of the cases would
    // show up here.
    EXPECT_TRUE(TakeJournal().empty());
}

// Where the single navigator queues a second request, this one refuses it at once. The branch push
// that was running must still finish normally.
TEST_F(TreeNavigationTest, EveryRequestWhileAnotherRunsIsRefused)
{
    Root("Home");
    Outcome first;
    // No frame runs until RunUntil below, so this push stays in progress while all the other
    // requests are tried.
    Track(nav.PushBranchAsync(Request("Shop"), false), first).Forget();
    EXPECT_TRUE(nav.IsWorking());
    auto drop = [](auto task) -> Task<> { co_await std::move(task); };
    std::vector<std::function<Task<>()>> requests{
        [&] { return drop(nav.PushBranchAsync(Request("Bag"), false)); },
        [&] { return drop(nav.ChangeBranch(Request("Bag"))); },
        [&] { return drop(nav.PushLeafAsync(Request("PopupOffer"))); },
        [&] { return nav.PopAsync(); },
        [&] { return nav.PopToAsync("Home"); },
        [&] { return drop(nav.GoBackRoot()); },
        [&] { return nav.ChangeSceneAsync(Configuration::Builder().SetName("Elsewhere").Build()); },
    };
    for (const auto& request : requests) {
        Outcome refused;
        Track(request(), refused).Forget();
        EXPECT_TRUE(refused.done);
        EXPECT_EQ(refused.error, "다른 작업중이다.");
    }
    // Closing a system dialog is kept out of the list above: made during the same push, it must
    // not report the busy error.
    Outcome system;
    Track(nav.PopSystemAsync(), system).Forget();
    EXPECT_EQ(system.error, "");
    RunUntil(first);
    EXPECT_EQ(first.error, "");
    EXPECT_EQ(History(), (Names{"Home", "Shop"}));
    EXPECT_EQ(ParametersPool::CountActive(), 0);
}

// The failure comes before the old page is touched: Home is still shown and on top, and no
// BrokenPage branch is left in the tree.
TEST_F(TreeNavigationTest, AFailedOpeningLeavesTheNavigatorFreeAndTheTreeAsItWas)
{
    Root("Home");
    std::string error;
    EXPECT_EQ(Branch("BrokenPage", false, &error), nullptr);
    EXPECT_EQ(error, "prepare failed");
    EXPECT_FALSE(nav.IsWorking());
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    EXPECT_EQ(History(), Names{"Home"});
    EXPECT_FALSE(nav.GetTree().HasBranch("BrokenPage"));
    EXPECT_TRUE(nav.IsTopMostView("Home"));
    EXPECT_TRUE(nav.GetTree().Root->Bottom().View->Showed());
    EXPECT_EQ(ParametersPool::CountActive(), 0);
    // The half-opened page is destroyed at the end of the frame; after that Home is the one child
    // left.
    Frames(1);
    EXPECT_EQ(ChildCount("ContentViewGroup"), 1);
    EXPECT_NE(Branch("Shop"), nullptr);
}

TEST_F(TreeNavigationTest, TheBackKeyReachesTheTopRecordOfTheTopBranch)
{
    Root("Home");
    Branch("Shop");
    Leaf("PopupOffer");
    engine.input().KeyDown(KeyCode::Escape);
    Frames(1);
    engine.input().KeyUp(KeyCode::Escape);
    // Waits until the pop has finished, but for ten frames at most, so a stuck navigator fails the
    // test instead of hanging it.
    for (int i = 0; i < 10 && nav.IsWorking(); ++i) Frames(1);
    EXPECT_EQ(TopBranchNames(), Names{"Shop"});
    nav.GetViewController<ViewController>("Shop")->SetActiveBackKey(false);
    // Called directly, without a key press. With Shop's back key off it must not start any work,
    // which is why IsWorking is checked straight away.
    nav.ProcessBackKey();
    EXPECT_FALSE(nav.IsWorking());
    EXPECT_EQ(TopBranchNames(), Names{"Shop"});
}

// Names the view that the navigator pushes as the new root once the scene has loaded.
class TreeScene : public SceneController {
public:
    std::optional<Configuration> GetRootViewConfiguration() override
    {
        return Configuration::Builder().SetName("Lobby", TemplateNaming::SameAsName).Build();
    }
};

// Keeps what the scene change handed to the new page. The values are copied during OnPush because
// the pooled parameters have been given back by the time the test looks.
class ArrivalPage : public TestPage {
public:
    std::string fromView;
    std::string prevScene;

protected:
    void OnPush(Parameters& parameters) override
    {
        fromView = parameters.GetValue<std::string>(TreeNavigation::FROM_VIEW_KEY);
        prevScene = parameters.GetValue<std::string>(TreeNavigation::PREV_SCENE_KEY);
        // The base call keeps the page writing its usual push line to the journal.
        TestPage::OnPush(parameters);
    }
};

TEST_F(TreeNavigationTest, ASceneChangeReleasesEveryBranchAndRootsTheNewScenesPage)
{
    engine.scenes().Register("Lobby", [] { GameObject::Create("Scene").AddComponent<TreeScene>(); });
    nav.SpawnAsync = [](const std::string& name, Transform* parent) -> Task<ViewController*> {
        if (name != "Lobby") return SpawnTestView(name, parent);
        // Written without captures and given the parent as an argument: the closure is a temporary
        // that is gone once the call returns, while arguments are copied into the coroutine and
        // survive the wait for the next frame.
        return [](Transform* under) -> Task<ViewController*> {
            co_await NextFrame();
            co_return &GameObject::Create<RectTransform>("Lobby", under).AddComponent<ArrivalPage>();
        }(parent);
    };
    struct Stepper : ILoadingStepper {
        Names steps;
        void StartLoading() override { steps.push_back("start"); }
        // std::to_string prints six decimals, so a value of 1 is recorded as "step 1.000000".
        void SetLoadingStep(float value) override { steps.push_back("step " + std::to_string(value)); }
        void FinishLoading() override { steps.push_back("finish"); }
    } stepper;
    nav.LoadingStepper = &stepper;
    Root("Home");
    Leaf("PopupNews");
    Branch("Shop");
    TakeJournal();
    Run(nav.ChangeSceneAsync(Configuration::Builder().SetName("Lobby").Build()));
    EXPECT_EQ(stepper.steps, (Names{"start", "step 1.000000", "finish"}));
    const Names journal = TakeJournal();
    const Names released{"PopupNews:pop", "Home:pop", "Shop:pop"};
    // The three pops must come first in the journal, but their order among themselves is left
    // open.
    EXPECT_TRUE(std::is_permutation(journal.begin(), journal.begin() + 3, released.begin()));
    EXPECT_EQ(History(), Names{"Lobby"});
    // The tree starts again from Lobby, which is both the root and the top branch.
    EXPECT_EQ(nav.GetTree().Root, nav.GetTree().TopBranch);
    auto* lobby = nav.GetViewController<ArrivalPage>("Lobby");
    ASSERT_NE(lobby, nullptr);
    // Shop was the view on top when the scene change was requested.
    EXPECT_EQ(lobby->fromView, "Shop");
    EXPECT_EQ(lobby->prevScene, "");
    EXPECT_EQ(ParametersPool::CountActive(), 0);
}

} // namespace
} // namespace brindo::testing
