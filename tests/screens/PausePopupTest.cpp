// The pause popup: game time held still while it is open, the time left
// and the score it shows, the finish request, and its closing by the back key.
#include "PopupFixture.h"

#include "apphelpers/ConfigHelper.h"
#include "apphelpers/DataHelper.h"
#include "game/ScoreMessage.h"
#include "game/dice/SectionController.h"
#include "navigation/MessageBrokerHelper.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/PausePopupController.h"

namespace brindo::testing {
namespace {

// Almost still but above zero. EXPECT_FLOAT_EQ allows a few rounding steps relative to the value,
// so a scale of exactly 0 would fail the comparison.
constexpr float PAUSED_SCALE = 0.00001f;

class PausePopupTest : public PopupTest {
protected:
    PausePopupTest()
    {
        DataHelper::Init();
        sheet = &GameObject::Create("ScoreSheet").AddComponent<SectionController>();
        // Tooltips start switched on, so that the tests can see the popup turn them off and
        // closing turn them on again.
        sheet->SetEnableTooltip(true);
    }

    // The clock is the instance bound in the fixture's container, so setting it before the push
    // decides the time the popup shows.
    PausePopupController& OpenPause(float secondsLeft)
    {
        timeManager.Update(secondsLeft);
        return Open<PausePopupController>(Popup::PausePopup);
    }

    // Owned by its GameObject; this is a borrowed pointer.
    SectionController* sheet = nullptr;
};

// FormatPlayTime is static, so this runs without the popup fixture.
TEST(PausePopupTime, TenSecondsOrLessShowHundredths)
{
    // The limit is inclusive: 10 gives "00:10.00" while 10.01 gives "00:10". Whole seconds are
    // cut, not rounded, so 299.99 stays "04:59". As a float 9.57 lies slightly below its decimal
    // value, and must still not slip to .56.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {75, "01:15"},     {9.5f, "00:09.50"}, {10, "00:10.00"},  {10.01f, "00:10"},
        {9.57f, "00:09.57"}, {0, "00:00.00"},   {299.99f, "04:59"}, {300, "05:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(PausePopupController::FormatPlayTime(c.seconds), c.text) << c.seconds;
}

TEST_F(PausePopupTest, HoldsTheMatchStillAndShowsItsTimeAndScore)
{
    MessageBrokerHelper::Publish(ScoreMessage{1234, ScoreType::Section});
    PausePopupController& pause = OpenPause(9.5f);

    EXPECT_FLOAT_EQ(Time::TimeScale(), PAUSED_SCALE);
    EXPECT_TRUE(DataHelper::isPause);
    EXPECT_FALSE(sheet->GetEnableTooltip());
    EXPECT_EQ(Part<Text>(pause, "PlayTimeText").text, "00:09.50");
    EXPECT_EQ(Part<Text>(pause, "TotalScoreText").text, "1,234");
}

TEST_F(PausePopupTest, BackKeyResumesTheMatch)
{
    OpenPause(75);
    Back();

    EXPECT_TRUE(StackNames().empty());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(DataHelper::isPause);
    EXPECT_TRUE(sheet->GetEnableTooltip());
    EXPECT_EQ(result, DialogResult::Close);
    // This flag tells a resumed match from one finished through the popup, where it is true.
    EXPECT_FALSE(DataHelper::isGameOverFromPause);
}

TEST_F(PausePopupTest, FinishAsksTheMatchToEndAndAnswersOk)
{
    int finishes = 0;
    // Kept in a local so the handler stays subscribed during the tap. Being declared after
    // `finishes`, it is destroyed first, and the captured reference stays valid.
    Subscription subscription =
        MessageBrokerHelper::Receive<ForceFinishMessage>().Subscribe([&](const ForceFinishMessage&) { ++finishes; });
    PausePopupController& pause = OpenPause(120);
    Tap(pause, "FinishButton");

    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(DataHelper::isGameOverFromPause);
    EXPECT_EQ(result, DialogResult::Ok);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST_F(PausePopupTest, SettingsAreSavedAndFlushedOnClose)
{
    // Set before opening, because the controls take their starting values from the settings. The
    // sound effects volume is left alone and shows 1, its value in a fresh store.
    ConfigHelper::SetMusicVolume(0.5f);
    ConfigHelper::SetVibration(true);
    PausePopupController& pause = OpenPause(60);
    EXPECT_FLOAT_EQ(Part<Slider>(pause, "MusicSlider").value(), 0.5f);
    EXPECT_FLOAT_EQ(Part<Slider>(pause, "SfxSlider").value(), 1);
    EXPECT_TRUE(Part<Toggle>(pause, "VibrateToggle").isOn());
    EXPECT_FALSE(Shown(pause, "ImageVibrateOff"));

    Part<Slider>(pause, "SfxSlider").SetValue(0.25f);
    Part<Toggle>(pause, "VibrateToggle").SetIsOn(false);
    // The settings follow the controls at once, before the popup closes.
    EXPECT_FLOAT_EQ(ConfigHelper::SfxVolume(), 0.25f);
    EXPECT_FALSE(ConfigHelper::Vibration());
    EXPECT_TRUE(Shown(pause, "ImageVibrateOff"));

    Tap(pause, "BtnResume");
    EXPECT_TRUE(StackNames().empty());
    // Clearing the values in memory and loading them again proves that closing wrote them to the
    // file; otherwise the volume would be back at 1.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Load();
    EXPECT_FLOAT_EQ(ConfigHelper::SfxVolume(), 0.25f);
    EXPECT_FALSE(ConfigHelper::Vibration());
}

TEST_F(PausePopupTest, TheTutorialOverItKeepsTheMatchStill)
{
    PausePopupController& pause = OpenPause(60);
    Tap(pause, "TutorialButton");
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"PausePopup", "TutorialPopup"}));
    Back();

    EXPECT_EQ(StackNames(), std::vector<std::string>{"PausePopup"});
    // Closing the upper popup must not restore the time scale, since the pause below still holds
    // it.
    EXPECT_FLOAT_EQ(Time::TimeScale(), PAUSED_SCALE);
    EXPECT_TRUE(DataHelper::isPause);
}

} // namespace
} // namespace brindo::testing
