// The navigator's serialization, stacks, refusals, life-cycle order and back key.
#include "NavigationFixture.h"
#include "navigation/ParametersPool.h"
#include "platform/ui/Canvas.h"

namespace brindo::testing {
namespace {

using Names = std::vector<std::string>;

// Neither push is awaited before the next is issued, so the second arrives while Title is still
// opening. It is queued rather than refused: both end without error, one warning is logged, and
// the journal shows Title's whole opening before PopupA's first step.
TEST_F(NavigationTest, TwoPushesInOneFrameRunOneAfterTheOther)
{
    WarningLog log;
    // A reference, so lines logged after this point are visible through it.
    const Names& warnings = log.lines;
    Outcome first;
    Outcome second;
    Track(nav.PushAsync(Request("Title")), first).Forget();
    Track(nav.PushAsync(Request("PopupA")), second).Forget();
    EXPECT_TRUE(nav.IsBusy());
    // Waiting for the second push is enough, because it starts after the first has ended;
    // first.error is settled by then too.
    RunUntil(second);

    EXPECT_EQ(first.error, "");
    EXPECT_EQ(second.error, "");
    ASSERT_EQ(warnings.size(), 1u);
    // The warning names Title, the request that was running, not PopupA, the one made to wait.
    EXPECT_NE(warnings[0].find("다른 작업중(Title)이라 대기중..."), std::string::npos);
    const Names journal = TakeJournal();
    const Names expected{"Title:prepare", "Title:push", "Title:show", "Title:transitionComplete",
                         "Title:background>PopupA", "PopupA:prepare", "PopupA:push", "PopupA:show",
                         "PopupA:transitionComplete"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(nav.IsBusy());
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    EXPECT_EQ(ParametersPool::CountActive(), 0);
}

// The cases share one navigator with just Title open, so each relies on the one before having
// changed nothing. That is why the stack, the busy flag, the lock count and the touch blocker are
// checked again after every case.
TEST_F(NavigationTest, RefusalsFailTheTaskWithTheirTextAndChangeNothing)
{
    Open("Title");
    struct Case {
        const char* label;
        // A factory rather than a task, so a request starts in its own turn of the loop and not
        // while the table is being built.
        std::function<Task<>()> request;
        const char* error;
    };
    // The requests that yield a view are wrapped in a coroutine lambda to fit Task<>. Such a
    // coroutine reads its captures from the closure stored here, so the table has to outlive the
    // tasks it starts.
    const Case cases[] = {
        {"pop of the only page", [&] { return nav.PopAsync(); }, "Pop 실패 : Pop할 뷰가 존재하지 않는다."},
        {"pop of no system dialog", [&] { return nav.PopSystemAsync(); }, "Pop 실패 : Pop할 뷰가 존재하지 않는다."},
        {"pop to a view not open", [&] { return nav.PopToAsync("Nowhere"); }, "Pop 실패 : Push된 뷰-기록이 없다."},
        {"back to the root at the root",
         [&]() -> Task<> { co_await nav.GoBackRoot(); }, "이미 루트 페이지에 있다."},
        {"a page transition",
         [&]() -> Task<> { co_await nav.PushAsync(Request("Other", TransitionType::Page)); },
         "type: unsupported transition 2"},
    };
    for (const Case& c : cases) {
        Outcome outcome;
        Track(c.request(), outcome).Forget();
        RunUntil(outcome);
        EXPECT_EQ(outcome.error, c.error) << c.label;
        EXPECT_EQ(StackNames(), Names{"Title"}) << c.label;
        EXPECT_FALSE(nav.IsBusy()) << c.label;
        EXPECT_EQ(nav.TransitionLockCount(), 0) << c.label;
        EXPECT_FALSE(nav.transitionProgressObject->activeSelf()) << c.label;
    }
}

// The counterpart of the "pop of the only page" refusal: the same call on the same single page
// succeeds once SystemAlert is open. It empties the view stack and leaves the system stack with
// its one entry.
TEST_F(NavigationTest, WithASystemDialogOpenThePopOfTheOnlyPageGoesAhead)
{
    Open("Title");
    Open("SystemAlert");
    Outcome pop;
    Track(nav.PopAsync(), pop).Forget();
    RunUntil(pop);
    EXPECT_EQ(pop.error, "");
    EXPECT_TRUE(nav.ViewStack().empty());
    ASSERT_EQ(nav.SystemViewStack().size(), 1u);
    EXPECT_FALSE(nav.IsBusy());
}

// The named view is closed as well: Title, A, PopupB, PopupC becomes Title alone. The two popups
// above get just a pop, while A, the last to go, gets hide, pop and popComplete, with Title's
// foreground call ahead of them.
TEST_F(NavigationTest, PopToClosesTheNamedViewAndEverythingAbove)
{
    Open("Title");
    Open("A");
    Open("PopupB");
    Open("PopupC");
    // Drops the entries written while opening, so the list below holds the closing steps alone.
    TakeJournal();
    Outcome outcome;
    Track(nav.PopToAsync("A"), outcome).Forget();
    RunUntil(outcome);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(StackNames(), Names{"Title"});
    const Names expected{"PopupC:pop", "PopupB:pop", "Title:foreground<A", "A:hide", "A:pop", "A:popComplete"};
    EXPECT_EQ(TakeJournal(), expected);
}

// The views above the root get a bare pop, from C down to A, with no hide or popComplete. The
// root's foreground call names C, the view that was on top, and not A, which lay directly over it.
TEST_F(NavigationTest, GoBackRootReleasesTopFirstAndRestoresTheRoot)
{
    ViewController* root = Open("Root");
    Open("A");
    Open("B");
    Open("C");
    TakeJournal();
    Outcome outcome;
    Track(nav.GoBackRoot(), outcome).Forget();
    RunUntil(outcome);
    EXPECT_EQ(outcome.view, root);
    const Names expected{"C:pop", "B:pop", "A:pop", "Root:foreground<C"};
    EXPECT_EQ(TakeJournal(), expected);
    // Released objects leave the hierarchy at the end of the frame, so the children can be counted
    // only after one more frame.
    Frames(1);
    EXPECT_EQ(nav.transform().Find("ContentViewGroup")->childCount(), 1);
}

// Covering and uncovering are not symmetrical. Both popups background Page, at the bottom of the
// stack, and PopupA gets no such call when PopupB covers it; yet closing PopupB foregrounds PopupA
// and not Page.
TEST_F(NavigationTest, TheBottomViewIsBackgroundedAndTheUncoveredPopupForegrounded)
{
    Open("Page");
    Open("PopupA");
    Open("PopupB");
    Outcome pop;
    Track(nav.PopAsync(true), pop).Forget();
    RunUntil(pop);
    // The journal was not emptied after the openings, so one pass collects the background calls of
    // the two pushes and the foreground call of the pop.
    Names backgrounds;
    Names foregrounds;
    for (const auto& line : TakeJournal()) {
        if (line.find(":background") != std::string::npos) backgrounds.push_back(line);
        if (line.find(":foreground") != std::string::npos) foregrounds.push_back(line);
    }
    EXPECT_EQ(backgrounds, (Names{"Page:background>PopupA", "Page:background>PopupB"}));
    EXPECT_EQ(foregrounds, Names{"PopupA:foreground<PopupB"});
    auto* popup = nav.GetViewController<TestPopup>("PopupA");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform().parent(), nav.popupViewGroup);
    EXPECT_TRUE(popup->Showed());
}

// Takes the two obstacles in turn, the navigator's lock and the view's own switch, and ends with a
// press that meets neither. That last press closes PopupA, which shows that the earlier ones
// failed because of the obstacles.
TEST_F(NavigationTest, TheBackKeyReachesTheTopViewOnlyWhenNothingLocksIt)
{
    Open("Title");
    Open("PopupA");
    // The key is released again so that the next call is a new press, and the extra frames give a
    // pop it may have started time to finish before the stack is read.
    auto pressBack = [&] {
        engine.input().KeyDown(KeyCode::Escape);
        Frames(1);
        engine.input().KeyUp(KeyCode::Escape);
        Frames(3);
    };
    nav.LockBackKey(true);
    pressBack();
    EXPECT_EQ(StackNames(), (Names{"Title", "PopupA"}));

    // The next transition that ends with no other running clears the lock.
    Outcome nested;
    // Kept in a named local because a lambda coroutine reads its captures from the closure object,
    // which must live until the task has ended.
    auto transition = [&]() -> Task<> {
        co_await nav.BeginTransitionAsync(TransitionType::None);
        co_await nav.EndTransitionAsync(TransitionType::None);
    };
    Track(transition(), nested).Forget();
    RunUntil(nested);
    EXPECT_FALSE(nav.IsBackKeyLocked());

    nav.GetViewController("PopupA")->SetActiveBackKey(false);
    pressBack();
    EXPECT_EQ(StackNames(), (Names{"Title", "PopupA"}));
    nav.GetViewController("PopupA")->SetActiveBackKey(true);
    pressBack();
    EXPECT_EQ(StackNames(), Names{"Title"});
}

// The lock count runs 0, 1, 2, 1, 0. After the inner end it is still 1, so the blocker stays
// active and the back key stays locked; both are let go when the outer transition ends.
TEST_F(NavigationTest, TransitionsNestAndBlockTouchesUntilTheLastEnds)
{
    Outcome outer;
    auto nested = [&]() -> Task<> {
        co_await nav.BeginTransitionAsync(TransitionType::None);
        co_await nav.BeginTransitionAsync(TransitionType::Fade);
        // EXPECT and not ASSERT inside the coroutine: a failing ASSERT leaves through a plain
        // return statement, which a coroutine body may not contain.
        EXPECT_EQ(nav.TransitionLockCount(), 2);
        co_await nav.EndTransitionAsync(TransitionType::Fade);
        EXPECT_TRUE(nav.transitionProgressObject->activeSelf());
        EXPECT_TRUE(nav.IsBackKeyLocked());
        co_await nav.EndTransitionAsync(TransitionType::None);
    };
    Track(nested(), outer).Forget();
    RunUntil(outer);
    EXPECT_EQ(outer.error, "");
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    EXPECT_FALSE(nav.transitionProgressObject->activeSelf());
    EXPECT_FALSE(nav.IsBackKeyLocked());
}

// The push fails while the view is being prepared, after it has been accepted. The lock, the
// blocker, the back key and the pooled parameters must all be given back on that path, and the
// final Open shows that a later request is not stuck behind the failed one.
TEST_F(NavigationTest, AStepFailingPartWayLeavesTheNavigatorFree)
{
    Open("Title");
    Outcome broken;
    Track(nav.PushAsync(Request("Broken", TransitionType::Fade)), broken).Forget();
    RunUntil(broken);
    EXPECT_EQ(broken.error, "prepare failed");
    EXPECT_EQ(StackNames(), Names{"Title"});
    EXPECT_EQ(ParametersPool::CountActive(), 0);
    EXPECT_FALSE(nav.IsBusy());
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    EXPECT_FALSE(nav.transitionProgressObject->activeSelf());
    EXPECT_FALSE(nav.IsBackKeyLocked());
    EXPECT_NE(Open("PopupA"), nullptr);
}

// A failed pop differs from a refused push: the unsupported transition is still reported as an
// error, but PopupA has left the stack and is destroyed all the same.
TEST_F(NavigationTest, APopWhoseTransitionFailsStillReleasesItsView)
{
    Open("Title");
    // A handle instead of the raw pointer, so that it can be tested after the popup is destroyed;
    // it reads as false from then on.
    Handle<ViewController> popup(Open("PopupA"));
    Outcome pop;
    Track(nav.PopAsync(true, TransitionType::Page), pop).Forget();
    RunUntil(pop);
    EXPECT_EQ(pop.error, "type: unsupported transition 2");
    EXPECT_EQ(StackNames(), Names{"Title"});
    EXPECT_FALSE(nav.IsBusy());
    EXPECT_EQ(nav.TransitionLockCount(), 0);
    Frames(1);
    EXPECT_FALSE(popup);
}

// At rest there are five layers. While a transition runs a sixth, TransitionProgress, appears at
// index 4, above the four view groups and directly below FadeTransition.
TEST_F(NavigationTest, LayersDrawPagesBelowPopupsBelowSystemDialogsUnderTheBlockerAndTheFade)
{
    std::vector<std::string> order;
    for (Canvas* layer : Canvas::LayersInDrawingOrder()) order.push_back(layer->name());
    EXPECT_EQ(order, (Names{"ContentViewGroup", "UpperViewGroup", "PopupViewGroup", "SystemViewGroup",
                            "FadeTransition"}));
    Outcome transition;
    // There is no matching end, so the transition is still open and the blocker still present when
    // the layers are read a second time.
    auto begin = [&]() -> Task<> { co_await nav.BeginTransitionAsync(TransitionType::None); };
    Track(begin(), transition).Forget();
    Frames(1);
    order.clear();
    for (Canvas* layer : Canvas::LayersInDrawingOrder()) order.push_back(layer->name());
    // ASSERT, because the next line indexes the vector and a shorter one would be read out of
    // range.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[4], "TransitionProgress");
}

// An empty `set` means the popup is closed by the navigator's own pop, with no result given.
struct ResultCase {
    const char* label;
    std::optional<DialogResult> set;
    DialogResult expected;
};

// Closing with Ok delivers Ok to the waiter; popping without a result delivers Close, so a waiter
// gets a value either way.
TEST_F(NavigationTest, APopupDeliversItsResultOrCloseWhenItSetNone)
{
    Open("Title");
    const ResultCase cases[] = {
        {"result set", DialogResult::Ok, DialogResult::Ok},
        {"no result", std::nullopt, DialogResult::Close},
    };
    for (const ResultCase& c : cases) {
        auto* popup = static_cast<TestPopup*>(Open("PopupAsk"));
        std::optional<DialogResult> received;
        auto wait = [&]() -> Task<> { received = co_await popup->WaitForPopAsync(); };
        // The wait has to be pending before the popup is closed. Its closure and `received` live
        // in this turn of the loop, so the frames run below must let it finish before they go out
        // of scope.
        wait().Forget();
        if (c.set) {
            popup->Close(*c.set);
        } else {
            nav.PopAsync().Forget();
        }
        Frames(3);
        EXPECT_EQ(received, c.expected) << c.label;
    }
}

// The pending wait must end in an exception and not in a made-up result such as Close. The views
// released by the change get no hide and no popComplete.
TEST_F(NavigationTest, AResultStillAwaitedWhenTheSceneChangesIsCancelled)
{
    // The scene builds nothing, as the test needs just a target to change to.
    engine.scenes().Register("Next", [] {});
    Open("Title");
    auto* popup = static_cast<TestPopup*>(Open("PopupAsk"));
    bool cancelled = false;
    auto wait = [&]() -> Task<> {
        try {
            co_await popup->WaitForPopAsync();
        } catch (const OperationCanceledException&) {
            cancelled = true;
        }
    };
    wait().Forget();
    TakeJournal();
    Outcome change;
    Track(nav.ChangeSceneAsync(Configuration::Builder().SetName("Next").Build()), change).Forget();
    RunUntil(change);
    EXPECT_EQ(change.error, "");
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(nav.ViewStack().empty());
    for (const auto& line : TakeJournal()) {
        EXPECT_EQ(line.find("hide"), std::string::npos) << line;
        EXPECT_EQ(line.find("popComplete"), std::string::npos) << line;
    }
}

} // namespace
} // namespace brindo::testing
