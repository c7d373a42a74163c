// The navigation facade: value names, template lookup, pushes and pops by
// value, and the message-popup keys of the ask-again dialog and the alert.
#include "apphelpers/LocalizeHelper.h"
#include "navigation/NavigationFixture.h"
#include "navigation/ParametersPool.h"
#include "navigation/NavigationHelper.h"
#include "navigation/NavigationViewSet.h"

#include <any>

namespace brindo::testing {
namespace {

using Page = NavigationHelper::Page;
using Popup = NavigationHelper::Popup;
using SystemPopup = NavigationHelper::SystemPopup;
using Names = std::vector<std::string>;

// A popup that keeps what it was opened with.
template <typename Base>
class RecordingDialog : public JournalView<Base> {
public:
    // A value stays empty when its key was not passed, and any_cast then throws. The tests thus
    // tell a missing key from one set to false.
    std::any title, explain, ok, cancel, activeLastView;

    // Ends the dialog as its buttons do.
    void Answer(DialogResult result)
    {
        // The result has to be set first, because closing starts the pop that hands it to the
        // opener.
        this->SetResult(result);
        this->OnClickClose();
    }

protected:
    void OnPush(Parameters& parameters) override
    {
        // Copies the entry, so the tests can read it after the push without holding on to the
        // parameters, which belong to a pool.
        const auto copy = [&parameters](const char* key) {
            const auto found = parameters.Entries().find(key);
            return found == parameters.Entries().end() ? std::any{} : found->second;
        };
        title = copy(NavigationHelper::TITLE_KEY);
        explain = copy(NavigationHelper::EXPLAIN_KEY);
        ok = copy(NavigationHelper::OK_KEY);
        cancel = copy(NavigationHelper::CANCEL_KEY);
        activeLastView = copy(NavigationHelper::ACTIVE_LAST_VIEW_KEY);
        JournalView<Base>::OnPush(parameters);
    }
};

// The builder keeps its own copy of the name, since it runs later, each time the template is
// instantiated. It names the object after the template and adds the view to the root, where Spawn
// looks for it.
template <typename View>
Template ViewTemplate(const std::string& name)
{
    return Template(name, std::make_shared<const TemplateBuilder>([name](Transform* parent) -> GameObject& {
                        GameObject& root = GameObject::Create<RectTransform>(name, parent);
                        root.AddComponent<View>();
                        return root;
                    }));
}

class NavigationHelperTest : public NavigationTest {
protected:
    NavigationHelperTest()
    {
        views.pages.emplace(Page::TitlePage, ViewTemplate<TestPage>("TitlePage"));
        views.pages.emplace(Page::GamePage, ViewTemplate<TestPage>("GamePage"));
        views.popups.emplace(Popup::PausePopup, ViewTemplate<TestPopup>("PausePopup"));
        views.popups.emplace(Popup::MessagePopup, ViewTemplate<RecordingDialog<PopupController>>("MessagePopup"));
        // Replaces the handler set by the base constructor, so that views now come from the
        // templates registered above and a name without one fails its push.
        nav.SpawnAsync = [this](const std::string& name, Transform* parent) { return Spawn(name, parent); };
    }

    Task<ViewController*> Spawn(std::string name, Transform* parent)
    {
        co_await NextFrame();
        std::optional<Template> found = views.GetTemplate(name);
        // The alert is neither a page nor a popup, so the view set does not find it; its template
        // is made here on demand.
        if (!found && name == NavigationHelper::ToName(SystemPopup::Alert)) {
            found = ViewTemplate<RecordingDialog<SystemDialogController>>(name);
        }
        if (!found) throw std::runtime_error("no template " + name);
        co_return found->Instantiate(parent).GetComponent<ViewController>();
    }

    // Runs frames until the task has ended and drops its value, so pushes of different result
    // types can share it.
    template <typename T>
    void Await(Task<T> task)
    {
        Outcome outcome;
        // A lambda coroutine reaches its captures through the closure object, so `body` needs a
        // name and must live until RunUntil returns.
        auto body = [&]() -> Task<> {
            co_await std::move(task);
            outcome.done = true;
        };
        body().Forget();
        RunUntil(outcome);
    }

    NavigationViewSet views;
};

TEST(NavigationHelperNames, ValuesNameTheirViewsAndParseBack)
{
    EXPECT_EQ(NavigationHelper::ToName(NavigationHelper::Scene::SkillzProgression), "SkillzProgression");
    EXPECT_EQ(NavigationHelper::ToName(NavigationHelper::Scene::Blank), "Blank");
    EXPECT_EQ(NavigationHelper::ToName(Page::EntryPointPage), "EntryPointPage");
    EXPECT_EQ(NavigationHelper::ToName(Popup::CrossPromotionPopup), "CrossPromotionPopup");
    EXPECT_EQ(NavigationHelper::ToName(Popup::LanguagePopup), "LanguagePopup");
    EXPECT_EQ(NavigationHelper::ToName(SystemPopup::UpdatePopup), "UpdatePopup");

    // Parsing is case-sensitive and takes whole strings: "gamepage" and "3x" fail. A plain number
    // is accepted as a value, so "3" counts as both a page and a popup, and so does "None".
    // "Alert" is a value of a third enum and therefore neither.
    const struct {
        const char* name;
        bool page;
        bool popup;
    } cases[] = {
        {"GamePage", true, false}, {"gamepage", false, false}, {"ResultPopup", false, true},
        {"Alert", false, false},   {"3", true, true},          {"", false, false},
        {"3x", false, false},      {"None", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NavigationHelper::IsPage(c.name), c.page) << c.name;
        EXPECT_EQ(NavigationHelper::IsPopup(c.name), c.popup) << c.name;
    }
    EXPECT_EQ(NavigationHelper::ParsePopup("ExitPopup"), Popup::ExitPopup);
    // The name is turned into lower case with underscores, and "_page" is then appended even
    // though the name already ends in it: TitlePage becomes title_page, then title_page_page.
    EXPECT_EQ(NavigationHelper::ToPageTemplateName(Page::TitlePage), "title_page_page");
    EXPECT_EQ(NavigationHelper::ToPageTemplateName(Page::SkillzProgressionPage), "skillz_progression_page_page");
}

TEST_F(NavigationHelperTest, TheViewSetFindsPagesThenPopupsByName)
{
    EXPECT_EQ(views.GetTemplate("GamePage")->path(), "GamePage");
    EXPECT_EQ(views.GetTemplate("PausePopup")->path(), "PausePopup");
    // The number is taken as the enum value, and page value 2 is TitlePage.
    EXPECT_EQ(views.GetTemplate("2")->path(), "TitlePage");
    // A number names a page first: page 1 has no template, and popup 1 is not tried.
    EXPECT_FALSE(views.GetTemplate("1"));
    // The name is a valid popup, but no template was registered for it; the lookup gives an empty
    // result and does not throw.
    EXPECT_FALSE(views.GetTemplate("ResultPopup"));
    EXPECT_FALSE(views.GetTemplate("Alert"));
}

TEST_F(NavigationHelperTest, PopupsArePushedAndPoppedByValueOnTheirLayer)
{
    Await(NavigationHelper::PushPageAsync(Page::TitlePage));
    Await(NavigationHelper::PushPopupAsync(Popup::PausePopup));
    EXPECT_EQ(StackNames(), (Names{"TitlePage", "PausePopup"}));
    EXPECT_TRUE(NavigationHelper::IsTopMostView(Popup::PausePopup));
    auto* pause = NavigationHelper::GetViewController<TestPopup>(Popup::PausePopup);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->transform().parent(), nav.popupViewGroup);

    // Pop gives nothing to await, so the frames are run by hand before the stack is looked at.
    NavigationHelper::Pop();
    Frames(5);
    EXPECT_EQ(StackNames(), Names{"TitlePage"});
    EXPECT_TRUE(NavigationHelper::IsTopMostView(Page::TitlePage));
    // The parameters taken for the two pushes have gone back to the pool by the time the popup is
    // closed.
    EXPECT_EQ(ParametersPool::CountActive(), 0);
}

TEST_F(NavigationHelperTest, APushedPopupHandsItsResultToTheWaitingOpener)
{
    Await(NavigationHelper::PushPageAsync(Page::TitlePage));
    // Stays empty until the opener resumes, so a wait that never ends cannot pass for a result.
    std::optional<DialogResult> result;
    auto body = [&]() -> Task<> { result = co_await NavigationHelper::WaitForPopPushPopupAsync(Popup::PausePopup); };
    body().Forget();
    Frames(5);
    // Close sets the result and starts the pop; the opener's coroutine resumes within the frames
    // that follow and stores the value.
    NavigationHelper::GetViewController<TestPopup>(Popup::PausePopup)->Close(DialogResult::Other1);
    Frames(5);
    EXPECT_EQ(result, DialogResult::Other1);
}

TEST_F(NavigationHelperTest, GoingHomeWithAFadeLeavesOnlyTheRootPage)
{
    Await(NavigationHelper::PushPageAsync(Page::TitlePage));
    Await(NavigationHelper::PushPageAsync(Page::GamePage));
    Await(NavigationHelper::PushPopupAsync(Popup::PausePopup));
    PageController* home = nullptr;
    auto body = [&]() -> Task<> { home = co_await NavigationHelper::GoBackHomeAsync(TransitionType::Fade); };
    body().Forget();
    Frames(2);
    // The fade spans several frames, and the navigator holds a transition lock during it. Two
    // frames in, the lock must still be held.
    EXPECT_GT(nav.TransitionLockCount(), 0);
    // Ends as soon as the page is returned, with 200 frames as the limit. Should it never come,
    // the checks below fail because `home` is still null.
    for (int i = 0; i < 200 && home == nullptr; ++i) Frames(1);
    EXPECT_EQ(StackNames(), Names{"TitlePage"});
    // The returned page is the very instance that was opened first, not a new one of the same
    // name.
    EXPECT_EQ(home, NavigationHelper::GetViewController<PageController>(Page::TitlePage));
}

TEST_F(NavigationHelperTest, TheAskAgainDialogRunsItsActionOnOkOnly)
{
    Await(NavigationHelper::PushPageAsync(Page::TitlePage));
    // Each round opens a new dialog on the same title page with fresh counters, so the dialog of
    // one round must be gone before the next begins.
    for (const DialogResult answer : {DialogResult::Ok, DialogResult::Cancel, DialogResult::Close}) {
        int called = 0;
        bool done = false;
        auto body = [&]() -> Task<> {
            co_await NavigationHelper::WaitForHidePushAskAgainAsync("Leave?", "The match ends.", [&called] { ++called; });
            done = true;
        };
        body().Forget();
        Frames(5);
        using Dialog = RecordingDialog<PopupController>;
        auto* dialog = NavigationHelper::GetViewController<Dialog>(Popup::MessagePopup);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(std::any_cast<std::string>(dialog->title), "Leave?");
        EXPECT_EQ(std::any_cast<std::string>(dialog->explain), "The match ends.");
        EXPECT_TRUE(std::any_cast<bool>(dialog->ok));
        EXPECT_TRUE(std::any_cast<bool>(dialog->cancel));
        // The key is passed explicitly as false; were it left out, the cast would throw.
        EXPECT_FALSE(std::any_cast<bool>(dialog->activeLastView));
        dialog->Answer(answer);
        Frames(5);
        // The wait ends with each of the three answers; only the call of the action depends on the
        // answer.
        EXPECT_TRUE(done);
        EXPECT_EQ(called, answer == DialogResult::Ok ? 1 : 0) << static_cast<int>(answer);
    }
    EXPECT_EQ(ParametersPool::CountActive(), 0);
}

TEST_F(NavigationHelperTest, TheAlertIsASystemDialogWithTheCommonTitleAndOkOnly)
{
    Await(NavigationHelper::PushPageAsync(Page::TitlePage));
    bool done = false;
    auto body = [&]() -> Task<> {
        co_await NavigationHelper::WaitForPopSystemPopupAsync("Connection lost");
        done = true;
    };
    body().Forget();
    Frames(5);
    using Alert = RecordingDialog<SystemDialogController>;
    auto* alert = NavigationHelper::GetViewController<Alert>(SystemPopup::Alert);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->transform().parent(), nav.systemViewGroup);
    // Only the explanation comes from the caller. The title is looked up in the common texts by
    // its key, so the test compares with the lookup and holds for any language.
    EXPECT_EQ(std::any_cast<std::string>(alert->title), LocalizeHelper::FromCommon("SUI000134"));
    EXPECT_EQ(std::any_cast<std::string>(alert->explain), "Connection lost");
    EXPECT_TRUE(std::any_cast<bool>(alert->ok));
    // The cancel key is present and false, which leaves the dialog with its ok button alone.
    EXPECT_FALSE(std::any_cast<bool>(alert->cancel));
    alert->Answer(DialogResult::Ok);
    Frames(5);
    EXPECT_TRUE(done);
    // System dialogs are kept on a stack of their own, apart from the one StackNames reads, so
    // that stack is checked to see that the alert is gone.
    EXPECT_TRUE(nav.SystemViewStack().empty());
}

} // namespace
} // namespace brindo::testing
