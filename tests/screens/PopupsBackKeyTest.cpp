// Every popup closes on the back key with no answer, and its blocker or
// cancel button closes it too; the exit popup's quit button ends the game.
#include "PopupFixture.h"

#include "screens/ExitPopupController.h"

namespace brindo::testing {
namespace {

class PopupsBackKeyTest : public PopupTest {};

TEST_F(PopupsBackKeyTest, TheBackKeyClosesEveryPopup)
{
    // MessagePopup is left out because its back answer depends on its parameters. The base type is
    // enough for Open(), as nothing particular to one popup is used.
    for (Popup popup : {Popup::PausePopup, Popup::SettingsPopup, Popup::LanguagePopup, Popup::TutorialPopup,
                        Popup::ExitPopup, Popup::TournamentPopup, Popup::CrossPromotionPopup}) {
        const std::string name = NavigationHelper::ToName(popup);
        Open<PopupController>(popup);
        ASSERT_EQ(StackNames(), std::vector<std::string>{name});
        Back();
        EXPECT_TRUE(StackNames().empty()) << name;
        EXPECT_EQ(result, DialogResult::Close) << name;
        // Matters most for the pause popup, which slows time while open; a leftover scale would
        // also carry into the next round.
        EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << name;
    }
}

TEST_F(PopupsBackKeyTest, ButtonsThatClose)
{
    // These cases check that the popup closes, not which answer it gives.
    const struct {
        Popup popup;
        const char* button;
    } cases[] = {
        {Popup::ExitPopup, "BtnBlind"},        {Popup::ExitPopup, "BtnCancel"},
        {Popup::LanguagePopup, "BtnApply"},   {Popup::LanguagePopup, "BtnBlind"},
        {Popup::CrossPromotionPopup, "BtnClose"},
    };
    for (const auto& c : cases) {
        PopupController& popup = Open<PopupController>(c.popup);
        Tap(popup, c.button);
        EXPECT_TRUE(StackNames().empty()) << c.button;
        // Leaving the exit popup by its blocker or cancel button must not count as quitting.
        EXPECT_FALSE(engine.IsQuitRequested());
    }
}

TEST_F(PopupsBackKeyTest, QuitEndsTheGame)
{
    ExitPopupController& exit = Open<ExitPopupController>(Popup::ExitPopup);
    EXPECT_EQ(Part<Text>(exit, "Title").text, "Quit Game");
    // Invoked directly instead of through Tap(), so no frames run after the quit request; the
    // click itself has to set it.
    Part<Button>(exit, "ExitButton").onClick.Invoke();
    EXPECT_TRUE(engine.IsQuitRequested());
}

} // namespace
} // namespace brindo::testing
