// QelButton: the point that clicks, the cool-down in unscaled time, the
// pressed scale and a submit.
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/PointerEventData.h"
#include "ui/QelButton.h"

using namespace brindo;

namespace {

// Calls the pointer handlers by hand and counts the clicks the button raises, with frames run in
// between to move its scale and its cool-down on. The click point decides what a press does: Down
// clicks at once and then blocks, Up clicks after the release has been animated.
class QelButtonTest : public brindo::testing::UiTest {
protected:
    QelButtonTest()
    {
        button.onClick.AddListener([this] { ++clicks; });
        Frames(1);
    }
    // One test nearly stops time, and the scale is global.
    ~QelButtonTest() override { Time::SetTimeScale(1); }

    void Down() { button.OnPointerDown(data); }
    void Up() { button.OnPointerUp(data); }
    void Click() { button.OnPointerClick(data); }

    QelButton& button = Box("Button", {540, 960}).gameObject().AddComponent<QelButton>();
    PointerEventData data;
    int clicks = 0;
};

} // namespace

TEST_F(QelButtonTest, ADownButtonClicksOnThePressAndIgnoresASecondPressWithinHalfASecondAlsoWhilePaused)
{
    button.cooldownPoint = CooldownPoint::Down;
    button.cooldownEnable = false;  // a press cools down whatever this says
    // At the second scale 0.4 s of frames is almost nothing in scaled time, so a cool-down counted
    // that way would never end within the loop.
    for (const float scale : {1.0f, 0.00001f}) {
        Time::SetTimeScale(scale);
        clicks = 0;
        Down();
        EXPECT_EQ(clicks, 1);
        Up();
        // 0.4 s after the press the cool-down of 0.5 s still holds. The next frame brings it to
        // 0.6 s, and the press after it clicks.
        Frames(2, 0.2);
        Down();
        Up();
        EXPECT_EQ(clicks, 1) << "time scale " << scale;
        Frames(1, 0.2);
        Down();
        EXPECT_EQ(clicks, 2) << "time scale " << scale;
        Up();
        // 0.8 s lets the cool-down of the second click run out before the next round presses.
        Frames(4, 0.2);
    }
}

TEST_F(QelButtonTest, AnUpButtonWithScaleClicksWhenTheScaleBackEndsWithoutACooldown)
{
    button.cooldownPoint = CooldownPoint::Up;
    Down();
    // 0.12 s is enough to reach the full pressed scale of 1.2.
    Frames(6, 0.02);
    EXPECT_NEAR(button.transform().localScale().x, 1.2f, 1e-4);
    Up();
    EXPECT_EQ(clicks, 0);
    // 0.08 s is short of the 0.1 s the scale back takes; two more frames make 0.12 s and the click
    // comes.
    Frames(4, 0.02);
    EXPECT_EQ(clicks, 0) << "not before the 0.1 s of the scale back";
    Frames(2, 0.02);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4);
    EXPECT_FALSE(button.IsCoolingDown());

    Down();
    Up();
    Frames(7, 0.02);
    EXPECT_EQ(clicks, 2) << "a quick second click is not blocked";
}

TEST_F(QelButtonTest, ASubmitClicksAndCoolsDownUnlessTurnedOffAndDisablingEndsTheCooldown)
{
    button.OnSubmit();
    // No frame has passed since the first submit, so this one falls into its cool-down and is not
    // counted.
    button.OnSubmit();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button.IsCoolingDown());
    button.gameObject().SetActive(false);
    // Still no frame has run, so it is the switching off, and not time, that ended the cool-down.
    button.gameObject().SetActive(true);
    EXPECT_FALSE(button.IsCoolingDown());

    button.cooldownEnable = false;
    button.OnSubmit();
    button.OnSubmit();
    // One click from before plus two in a row, as nothing blocks the second submit now.
    EXPECT_EQ(clicks, 3);
}

TEST_F(QelButtonTest, ANotInteractableButtonIgnoresPressesAndKeepsItsScale)
{
    button.interactable = false;
    button.cooldownPoint = CooldownPoint::Down;
    Down();
    // As long as a press needs to reach 1.2, so a scale still at 1 means that it never started.
    Frames(6, 0.02);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.transform().localScale().x, 1.0f);
}

TEST_F(QelButtonTest, ThePressThatStartsADownCooldownIsStillReleasedToItsScaleWithoutASecondClick)
{
    button.cooldownPoint = CooldownPoint::Down;
    Down();
    Frames(6, 0.02);
    // Only 0.12 s after the press, so the release arrives during the cool-down. If it were blocked
    // like a press, the button would stay enlarged and pressed.
    Up();
    Frames(6, 0.02);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4);
    EXPECT_FALSE(button.IsPressed());
}
