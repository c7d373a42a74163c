// Tab views: the tab "tab_index" opens, switching tabs while pushed, the one
// shared sheet, and the operations that need one entry per tab.
#include "NavigationFixture.h"
#include "navigation/ParametersPool.h"
#include "navigation/TabViewController.h"

namespace brindo::testing {
namespace {

using Names = std::vector<std::string>;

// Adds a "tabN" line to the journal whenever the sheet is told of a tab, so a switch to the first
// tab reads "Sheet0:tab0".
class TestSheet : public JournalView<TabSheetController> {
protected:
    void OnChangedTab(int index) override { Note("tab" + std::to_string(index)); }
};

// Three tab toggles in one group and the style's sheets, built inactive
// (as a template is) and woken under `parent`.
TabViewController& BuildTabs(Transform& parent, TabViewStyle style, int startTabIndex = 0)
{
    // Components under an inactive parent do not wake when they are added. The style, the start
    // index and the two lists can therefore be filled in first, and the controller finds them
    // complete when it wakes.
    GameObject& staging = GameObject::Create("Staging");
    staging.SetActive(false);
    GameObject& root = GameObject::Create<RectTransform>("Tabs", &staging.transform());
    auto& tabs = root.AddComponent<TabViewController>();
    tabs.tabViewStyle = style;
    tabs.startTabIndex = startTabIndex;
    GameObject& strip = GameObject::Create<RectTransform>("Strip", &root.transform());
    auto& group = strip.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
        auto& toggle = GameObject::Create<RectTransform>("Tab" + std::to_string(i), &strip.transform())
                           .AddComponent<Toggle>();
        toggle.SetGroup(&group);
        tabs.tabToggles.push_back(&toggle);
    }
    // One sheet for each of the three toggles with MultipleSheet, otherwise a single sheet for all
    // of them.
    const int sheets = style == TabViewStyle::MultipleSheet ? 3 : 1;
    for (int i = 0; i < sheets; ++i) {
        tabs.sheetControllers.push_back(
            &GameObject::Create<RectTransform>("Sheet" + std::to_string(i), &root.transform()).AddComponent<TestSheet>());
    }
    // The tabs must leave the staging object before it is destroyed, or they would be destroyed
    // with it. They wake here if the new parent is active, and otherwise when it becomes so.
    root.transform().SetParent(&parent, false);
    GameObject::Destroy(staging);
    return tabs;
}

// Replaces the navigator's spawn hook so that "TabPage" yields a page holding real tabs, while
// other names still give the plain test views. A test sets `style`, calls OpenPage, and then works
// through `tabs`.
class TabViewTest : public NavigatorTest<SingleNavigation> {
protected:
    TabViewTest()
    {
        nav.SpawnAsync = [this](const std::string& name, Transform* parent) -> Task<ViewController*> {
            if (name != "TabPage") return SpawnTestView(name, parent);
            return SpawnTabPage(parent);
        };
    }

    // Reads `style` at spawn time, so a test must choose it before opening the page.
    Task<ViewController*> SpawnTabPage(Transform* parent)
    {
        co_await NextFrame();
        GameObject& page = GameObject::Create<RectTransform>("TabPage", parent);
        // Inactive while the tabs are put in, so that they wake together with the page when it is
        // switched on.
        page.SetActive(false);
        // Start tab 1 differs from the indexes the tests pass, 0 and 2, so finding tab 1 open
        // means the start index was used.
        tabs = &BuildTabs(page.transform(), style, 1);
        page.SetActive(true);
        co_return &page.AddComponent<TestPage>();
    }

    // Opens the page over a home page, with "tab_index" when one is given.
    void OpenPage(std::optional<int> tabIndex)
    {
        // The navigator refuses to pop its only page, so Home goes underneath to let the tests
        // close the tab page.
        if (nav.ViewStack().empty()) Run(nav.PushAsync(Request("Home")));
        Parameters& parameters = ParametersPool::Get();
        // Without an index the key is left out altogether; passing 0 instead would ask for the
        // first tab.
        if (tabIndex) parameters.Set(TabViewController::TAB_INDEX_KEY, *tabIndex);
        Run(nav.PushAsync(Configuration::Builder()
                              .SetName("TabPage", TemplateNaming::SameAsName)
                              .SetParameters(parameters)
                              .Build()));
    }

    // One flag for each sheet, in list order, so the result has three entries or, with OneSheet, a
    // single one. `tabs` must be set by then.
    std::vector<bool> SheetsShown() const
    {
        std::vector<bool> shown;
        for (TabSheetController* sheet : tabs->sheetControllers) shown.push_back(sheet->Showed());
        return shown;
    }

    TabViewStyle style = TabViewStyle::MultipleSheet;
    // Not owned. It is null until a TabPage is spawned and is replaced at each spawn, so it refers
    // to the page opened last.
    TabViewController* tabs = nullptr;
};

TEST_F(TabViewTest, TheTabIndexParameterOpensItsTabAndWithoutItTheStartTabOpensQuietly)
{
    WarningLog log;
    OpenPage(2);
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(tabs->tabToggles[2]->isOn());
    EXPECT_FALSE(tabs->tabToggles[0]->isOn());
    EXPECT_EQ(tabs->FindActiveOnTabCanvas(), 2);
    // All three sheets are pushed once when the page opens, including the two that stay hidden.
    for (const char* sheet : {"Sheet0", "Sheet1", "Sheet2"}) {
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), std::string(sheet) + ":push"), 1) << sheet;
    }
    Run(nav.PopAsync(true));
    // A second page is built here, with no index given: tab 1 opens from the start index, and the
    // log checked below must be empty for both openings.
    OpenPage(std::nullopt);
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(TabViewTest, SwitchingTabsWhilePushedShowsTheNewSheetHidesTheOldAndTellsSubscribers)
{
    OpenPage(2);
    // The listener is added after the page has opened on tab 2, so the list records the switch
    // alone and holds just 0.
    std::vector<int> changed;
    (void)tabs->OnChangedSheet.AddListener([&](int index, TabSheetController*) { changed.push_back(index); });
    TakeJournal();
    tabs->tabToggles[0]->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(changed, std::vector<int>{0});
    const Names journal = TakeJournal();
    // Looks for single entries instead of comparing the whole journal, so neither their order nor
    // other lines in between matter.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Sheet0:tab0"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Sheet2:hide"), journal.end());

    // The page's hide lets every tab go off again and force-hides the sheets.
    Run(nav.PopAsync(true));
    EXPECT_TRUE(tabs->tabToggles[0]->group()->allowSwitchOff);
}

// The tabs sit under a plain holder and go through no push. Turning on two toggles in a row must
// then show no sheet and reach no listener.
TEST_F(TabViewTest, WhileNotPushedTogglingShowsNothingAndTellsNobody)
{
    GameObject& holder = GameObject::Create<RectTransform>("Holder");
    TabViewController& standalone = BuildTabs(holder.transform(), TabViewStyle::MultipleSheet);
    // SheetsShown reads this member, and no spawn sets it here.
    tabs = &standalone;
    int changed = 0;
    (void)standalone.OnChangedSheet.AddListener([&](int, TabSheetController*) { ++changed; });
    Frames(1);
    standalone.tabToggles[1]->SetIsOn(true);
    standalone.tabToggles[2]->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changed, 0);
}

// With one sheet there are still three tab and view pairs. Choosing tab 2 and then tab 1 writes
// two tab lines in that order and nothing else, so the shared sheet is not hidden and shown again
// in between.
TEST_F(TabViewTest, OneSheetStaysShownAndHearsEveryNewTab)
{
    style = TabViewStyle::OneSheet;
    OpenPage(0);
    ASSERT_EQ(tabs->TabViews().size(), 3u);
    TakeJournal();
    tabs->tabToggles[2]->SetIsOn(true);
    tabs->tabToggles[1]->SetIsOn(true);
    Frames(2);
    EXPECT_EQ(SheetsShown(), std::vector<bool>{true});
    EXPECT_EQ(TakeJournal(), (Names{"Sheet0:tab2", "Sheet0:tab1"}));
}

TEST_F(TabViewTest, OperationsWithAnArrayOfAnotherLengthChangeNothing)
{
    OpenPage(0);
    // Flattens five values for each tab into one list, 15 numbers for three tabs with the flags as
    // 0 or 1, so a single comparison covers every property the calls below might touch.
    auto state = [&] {
        std::vector<int> seen;
        for (const auto& pair : tabs->TabViews()) {
            seen.push_back(pair.Tab->gameObject().activeSelf());
            seen.push_back(pair.View->gameObject().activeSelf());
            seen.push_back(pair.Tab->interactable);
            seen.push_back(pair.Tab->enabled());
            seen.push_back(pair.Tab->transform().GetSiblingIndex());
        }
        return seen;
    };
    const std::vector<int> before = state();
    // There are three tabs, so lengths 0, 1, 2 and 4 must all be ignored as a whole, without
    // applying the entries that would fit.
    tabs->SetActives({false});
    tabs->SetActives({false, false, false, false});
    tabs->SetInteractable({false, false});
    tabs->SetToggleEnables({false});
    tabs->SetToggleEnables({});
    tabs->SetArrangingTabViews({2, 1});
    tabs->SetArrangingTabViews({});
    EXPECT_EQ(state(), before);

    // With the right length the entries go by position: the false in the middle switches off the
    // second tab and its sheet together.
    tabs->SetActives({true, false, true});
    tabs->SetInteractable({false, true, true});
    tabs->SetToggleEnables({true, true, false});
    // The 2 puts the second tab at sibling index 2, while the first tab, given -1, is still at
    // index 0.
    tabs->SetArrangingTabViews({-1, 2, -1});
    const auto& pairs = tabs->TabViews();
    EXPECT_FALSE(pairs[1].Tab->gameObject().activeSelf());
    EXPECT_FALSE(pairs[1].View->gameObject().activeSelf());
    EXPECT_FALSE(pairs[0].Tab->interactable);
    EXPECT_FALSE(pairs[2].Tab->enabled());
    EXPECT_EQ(pairs[1].Tab->transform().GetSiblingIndex(), 2);
    EXPECT_EQ(pairs[0].Tab->transform().GetSiblingIndex(), 0);
}

} // namespace
} // namespace brindo::testing
