// Views on their own: parameters, requests, sub-views, show/hide and tokens.
#include "NavigationFixture.h"
#include "navigation/Configuration.h"
#include "navigation/ParametersPool.h"
#include "navigation/SubViewController.h"
#include "navigation/ViewControllerElement.h"
#include "navigation/ViewControllerExtension.h"
#include "platform/rx/Subject.h"

namespace brindo::testing {
namespace {

using Names = std::vector<std::string>;
using TestSub = JournalView<SubViewController>;

class ViewControllerTest : public EngineTest {
protected:
    // The journal is shared by the test views and outlives a single test, so entries left by an
    // earlier one would spoil the exact comparisons below.
    ViewControllerTest() { Journal().clear(); }
    // Hands over the entries and leaves the journal empty, so a second call gives just what was
    // written since the first.
    static Names TakeJournal() { return std::exchange(Journal(), {}); }
};

TEST_F(ViewControllerTest, MissingParametersYieldTheDefaultWithTheirWarnings)
{
    WarningLog log;
    const Names& warnings = log.lines;
    Parameters parameters;
    parameters.Set("count", 3);
    EXPECT_EQ(parameters.GetValue<int>("count"), 3);
    EXPECT_EQ(parameters.GetValueOrDefault<int>("missing", 7), 7);
    // With no default given, the result is a plain false and the warning names no default value.
    EXPECT_EQ(parameters.GetValue<bool>("flag"), false);
    // The last argument keeps the lookup silent, which is why three missing names lead to two
    // warnings.
    EXPECT_EQ(parameters.GetValueOrDefault<int>("quiet", 7, false), 7);
    // A name that is present with another type throws and adds no warning; the default is for
    // absent names.
    EXPECT_THROW((void)parameters.GetValue<bool>("count"), std::bad_any_cast);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("[Parameters] Did not find expected value 'missing' in dictionary. Set default value(7)!"),
              std::string::npos);
    EXPECT_NE(warnings[1].find("[Parameters] Did not find expected value 'flag' in dictionary!"), std::string::npos);
}

TEST_F(ViewControllerTest, AConfigurationBuiltWithoutParametersCarriesAnEmptyPooledSet)
{
    // The pool's count is static, so the test compares against the count at its start: one more
    // after Build, the same again after Release.
    const int before = ParametersPool::CountActive();
    Configuration built = Configuration::Builder().SetName("Title", TemplateNaming::SameAsName).Build();
    EXPECT_EQ(built.TemplateName(), "Title");
    EXPECT_EQ(built.Layer(), ContentLayer::Page);
    EXPECT_EQ(built.GetParameters().Count(), 0);
    EXPECT_EQ(ParametersPool::CountActive(), before + 1);
    ParametersPool::Release(&built.GetParameters());
    EXPECT_EQ(ParametersPool::CountActive(), before);
}

TEST_F(ViewControllerTest, SubViewsAreFoundOutsideIgnoredSubtreesAndBelongToTheNearestView)
{
    // Built inactive and woken at once, as a template instance is.
    GameObject& root = GameObject::Create<RectTransform>("Page");
    root.SetActive(false);
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &root.transform());
    auto& outer = GameObject::Create<RectTransform>("Outer", &panel.transform()).AddComponent<TestSub>();
    auto& inner = GameObject::Create<RectTransform>("Inner", &outer.transform()).AddComponent<TestSub>();
    GameObject& ignored = GameObject::Create<RectTransform>("Ignored", &root.transform());
    // The mark hides the whole subtree: the sub-view on the child Hidden turns up neither in
    // SubViews() nor in the journal.
    ignored.AddComponent<ViewControllerElement>().ignoreManaged = true;
    GameObject::Create<RectTransform>("Hidden", &ignored.transform()).AddComponent<TestSub>();
    auto& hiddenSub = GameObject::Create<RectTransform>("Lazy", &root.transform()).AddComponent<TestSub>();
    // Lazy is still prepared and pushed along with the page, but stays hidden when the page is
    // shown.
    hiddenSub.isShowOnPushed = false;
    auto& page = root.AddComponent<TestPage>();
    root.SetActive(true);

    EXPECT_EQ(page.SubViews(), (std::vector<SubViewController*>{&outer, &hiddenSub}));
    // Inner lies below the page too, but its nearest view is Outer, so it is listed there and not
    // by the page.
    EXPECT_EQ(outer.SubViews(), std::vector<SubViewController*>{&inner});

    Parameters parameters;
    bool shown = false;
    auto open = [&]() -> Task<> {
        co_await page.PrepareAsync(parameters);
        page.Push(parameters);
        co_await page.ShowAsync();
        // Showing a view that is already shown adds nothing: the journal expects one show entry
        // for each view.
        co_await page.ShowAsync();
        shown = true;
    };
    open().Forget();
    Frames(2);
    ASSERT_TRUE(shown);
    const Names journal = TakeJournal();
    // Each step runs through the whole tree, parent before child, before the next step begins.
    const Names expected{"Page:prepare", "Outer:prepare", "Inner:prepare", "Lazy:prepare", "Page:push",
                         "Outer:push",   "Inner:push",    "Lazy:push",     "Page:show",   "Outer:show",
                         "Inner:show"};
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(hiddenSub.Pushed());
    EXPECT_FALSE(hiddenSub.Showed());
}

TEST_F(ViewControllerTest, APopCancelsTheTokenEndsPoppedStreamsAndTheNextTokenIsFresh)
{
    auto& page = GameObject::Create<RectTransform>("Page").AddComponent<TestPage>();
    Parameters parameters;
    page.Push(parameters);
    Subject<int> source;
    Names received;
    Subscription untilPopped = ViewControllerExtension::TakeUntilPopped(source.AsObservable(), page)
                                   .Subscribe([&](int value) { received.push_back("popped " + std::to_string(value)); });
    Subscription untilHid = ViewControllerExtension::TakeUntilHid(source.AsObservable(), page)
                                .Subscribe([&](int value) { received.push_back("hid " + std::to_string(value)); });
    source.OnNext(1);
    // Hiding ends the stream taken until hid and leaves the other, so 2 arrives once; 3, sent
    // after the pop, arrives nowhere.
    page.ForceHide();
    source.OnNext(2);
    // Taken before the pop, because page.Token() gives a new, uncancelled token afterwards.
    CancellationToken before = page.Token();
    page.Pop();
    source.OnNext(3);
    EXPECT_EQ(received, (Names{"popped 1", "hid 1", "popped 2"}));
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_FALSE(page.Token().IsCancellationRequested());
    EXPECT_FALSE(page.Pushed());
}

} // namespace
} // namespace brindo::testing
