// The title page: the store-review request after enough played matches, the
// start button leading to the tournament platform without a backend (the
// promotions then stay hidden), and the
// notice that a run keeps its records in memory.
#include "RoadFixture.h"
#include "apphelpers/ConfigHelper.h"
#include "navigation/ToastMessageController.h"
#include "platform/prefs/StoredFile.h"
#include "platform/tournament/TournamentPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "promotion/MainCrossPromotion.h"
#include "promotion/VideoCrossPromotion.h"
#include "screens/TitlePageController.h"

namespace brindo::testing {
namespace {

class TitlePageTest : public RoadTest {
protected:
    TitlePageController& OpenTitle()
    {
        Enter(NavigationHelper::Scene::Title);
        // The scene change may need several frames before the page exists. Waiting stops after 60
        // frames, one second of game time, so a page that never appears fails the test.
        for (int frame = 0; frame < 60 && Find<TitlePageController>() == nullptr; ++frame) Frames(1);
        TitlePageController* page = Find<TitlePageController>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

TEST_F(TitlePageTest, AsksForAReviewAfterFifteenMatchesAndStartsCountingAgain)
{
    ConfigHelper::SetPlayCount(15);
    OpenTitle();
    Seconds(1.0);
    // The request is visible here through the play count, which goes back to 0 when it is made. It
    // is still 15 after one second and 0 half a second later, so the page waits before asking.
    EXPECT_EQ(ConfigHelper::PlayCount(), 15);
    Seconds(0.5);
    EXPECT_EQ(ConfigHelper::PlayCount(), 0);
}

TEST_F(TitlePageTest, FewerMatchesOrLeavingEarlyMakeNoRequest)
{
    // One match short of the fifteen that trigger the request.
    ConfigHelper::SetPlayCount(14);
    OpenTitle();
    Seconds(2);
    EXPECT_EQ(ConfigHelper::PlayCount(), 14);

    ConfigHelper::SetPlayCount(15);
    Enter(NavigationHelper::Scene::Title);
    // Leaves well before the page's delay has passed. The pending request must end with the page
    // and keep the count at 15, so that a later visit can still ask.
    Seconds(0.2);
    Enter(NavigationHelper::Scene::Blank);
    Seconds(2);
    EXPECT_EQ(ConfigHelper::PlayCount(), 15);
}

TEST_F(TitlePageTest, StartLeadsToThePlatformWhileTheBackendIsUnreachable)
{
    TitlePageController& title = OpenTitle();
    Seconds(1);
    EXPECT_FALSE(title.dworlaButton->gameObject().activeSelf());
    // Calls the button's listeners directly, without a simulated tap.
    title.startButton->onClick.Invoke();
    Seconds(1);
    EXPECT_EQ(ActiveSceneName(), "Blank");
    EXPECT_EQ(TournamentPlatform::Main().CurrentScreen().Value(), TournamentScreen::Lobby);
}

TEST_F(TitlePageTest, WithoutABackendThePromotionsStayHidden)
{
    TitlePageController& title = OpenTitle();
    // Gives the requests to the closed port time to fail, so the promotions are checked after the
    // failure and not merely before an answer.
    Seconds(2);
    EXPECT_FALSE(title.crossPromotion->rootObj->activeSelf());
    EXPECT_FALSE(title.videoCrossPromotion->rootObj->activeSelf());
    EXPECT_EQ(title.videoCrossPromotion->State(), PromotionState::None);
}

TEST_F(TitlePageTest, ARunThatCannotSaveSaysSoOnceInAToast)
{
    // The setting is global. Undoing it in a destructor restores it even when the ASSERT below
    // leaves the test early.
    struct InMemory {
        InMemory() { StoredFile::SetKeptInMemory(true); }
        ~InMemory() { StoredFile::SetKeptInMemory(false); }
    } inMemory;
    OpenTitle();
    Seconds(1);
    auto* toast = Find<ToastMessageController>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->msgText->text, "Progress can't be saved on this device");

    // Emptying the text by hand makes a repeated notice visible: a second toast would fill it
    // again, while the first one's text would look the same either way.
    toast->msgText->text.clear();
    Enter(NavigationHelper::Scene::Blank);
    OpenTitle();
    Seconds(1);
    EXPECT_EQ(toast->msgText->text, "");
}

} // namespace
} // namespace brindo::testing
