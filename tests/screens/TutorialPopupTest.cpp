// The tutorial popup: paging with its number and buttons, the page texts,
// and the shown-once flag in the preference store.
#include "PopupFixture.h"

#include "game/rules/GameDefine.h"
#include "screens/TutorialPopupController.h"
#include "screens/TutorialPopupLayout.h"
#include "screens/Tutorial_PageInfo.h"

namespace brindo::testing {
namespace {

class TutorialPopupTest : public PopupTest {
protected:
    // Which of the previous, next and exit buttons show, and the page number.
    static std::string State(TutorialPopupController& tutorial)
    {
        // Gives strings such as "2/5 PrevButton NextButton". The buttons are listed in the fixed
        // order of the loop, so one comparison checks the page number and the three buttons
        // together.
        std::string state = Part<Text>(tutorial, "PageNumberText").text;
        for (const char* button : {"PrevButton", "NextButton", "ExitButton"}) {
            if (Shown(tutorial, button)) state += std::string(" ") + button;
        }
        return state;
    }
};

TEST_F(TutorialPopupTest, PagesThroughWithTheButtonsThatFit)
{
    TutorialPopupController& tutorial = Open<TutorialPopupController>(Popup::TutorialPopup);
    // The first page has nothing before it, so there is no previous button, and the exit button
    // waits for the last page.
    EXPECT_EQ(State(tutorial), "1/5 NextButton");
    EXPECT_EQ(Part<Text>(tutorial, "Title").text, "Roll the Dice");
    EXPECT_TRUE(Shown(tutorial, "Page_0"));
    EXPECT_FALSE(Shown(tutorial, "Page_1"));

    Tap(tutorial, "NextButton");
    EXPECT_EQ(State(tutorial), "2/5 PrevButton NextButton");
    EXPECT_EQ(Part<Text>(tutorial, "Title").text, "Hold Dice");
    // Three more taps lead from page 2 to page 5, where the exit button takes the place of the
    // next button.
    for (int i = 0; i < 3; ++i) Tap(tutorial, "NextButton");
    EXPECT_EQ(State(tutorial), "5/5 PrevButton ExitButton");
    EXPECT_EQ(Part<Text>(tutorial, "Title").text, "Beat the Clock");
    // The number comes from the game's own constant, so the tutorial text must follow when the
    // play time changes.
    EXPECT_NE(Part<Text>(tutorial, "Page_4/InfoText").text.find(std::to_string(GameDefine::PLAY_TIME) + " seconds"),
              std::string::npos);
    EXPECT_FALSE(Shown(tutorial, "Page_0"));
    EXPECT_TRUE(Shown(tutorial, "Page_4"));

    // Going back from the last page must bring the next button back and hide the exit button.
    Tap(tutorial, "PrevButton");
    EXPECT_EQ(State(tutorial), "4/5 PrevButton NextButton");
    Tap(tutorial, "BtnClose");
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(TutorialPopupTest, ReopeningStartsAtTheFirstPageAndExitCloses)
{
    TutorialPopupController& first = Open<TutorialPopupController>(Popup::TutorialPopup);
    // One tap fewer than there are pages, since the first page is already showing: four taps for
    // five pages.
    for (int i = 0; i < TutorialPopupLayout::PAGE_COUNT - 1; ++i) Tap(first, "NextButton");
    Tap(first, "ExitButton");
    EXPECT_TRUE(StackNames().empty());
    // The popup was left on its last page, so a page index kept from the earlier opening would
    // show here.
    EXPECT_EQ(State(Open<TutorialPopupController>(Popup::TutorialPopup)), "1/5 NextButton");
}

TEST_F(TutorialPopupTest, RemembersOnceShown)
{
    EXPECT_FALSE(TutorialPopupController::CheckTutorialReview());
    TutorialPopupController::SaveTutorialReview();
    // DeleteAll empties the values in memory and Load brings back what was stored. The flag
    // survives only if SaveTutorialReview wrote it to storage itself.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Load();
    EXPECT_TRUE(TutorialPopupController::CheckTutorialReview());
    EXPECT_EQ(PlayerPrefs::GetInt(TutorialPopupController::TUTORIAL_REVIEW_KEY), 1);
}

TEST_F(TutorialPopupTest, AnAnimatedPageNamesItsStateByNumber)
{
    GameObject& object = GameObject::Create("Page");
    auto& page = object.AddComponent<Tutorial_PageInfo>();
    // Init prepares the page but leaves it hidden until PlayAni shows it. The state's number is
    // the index plus one, padded to two digits: 0 gives "Tutorial_01" and 11 gives "Tutorial_12".
    page.Init(0);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(page.StateName(), "Tutorial_01");
    page.PlayAni();
    EXPECT_TRUE(object.activeSelf());
    page.Init(11);
    EXPECT_EQ(page.StateName(), "Tutorial_12");
}

} // namespace
} // namespace brindo::testing
