// The freeze button: presses ignored for a while in real time, the point of
// the press that fires, the pressed scale and the tint of every graphic.
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/FreezeButton.h"

namespace brindo::testing {
namespace {

// Presses a real button through its pointer handlers and counts how often onClick fires. The
// constructor builds a canvas with a face image, a nested image and the button, and the helpers
// call the handlers directly with one shared event. Simulated frames move time on, so the tests
// can look at the button during its freeze, scale and tint and after them.
class FreezeButtonTest : public EngineTest {
protected:
    FreezeButtonTest()
    {
        GameObject& canvas = UIFactory::CreateCanvas("Canvas");
        Image& face = UIFactory::CreateImage("Face", canvas.transform());
        UIFactory::CreateImage("Inner", face.transform());
        button = &face.gameObject().AddComponent<FreezeButton>();
        button->targetGraphic = &face;
        button->onClick.AddListener([this] { ++clicks; });
        Frames(1);
    }
    // The time scale is global, so a slowed value must not reach the next test.
    ~FreezeButtonTest() override { Time::SetTimeScale(1); }

    void Click() { button->OnPointerClick(data); }
    void Down() { button->OnPointerDown(data); }
    void Up() { button->OnPointerUp(data); }

    FreezeButton* button = nullptr;
    PointerEventData data;
    int clicks = 0;
};

TEST_F(FreezeButtonTest, ASecondClickWithinHalfASecondOfRealTimeIsIgnoredAlsoWhenTimeIsSlowed)
{
    for (const float scale : {1.0f, 0.00001f}) {
        Time::SetTimeScale(scale);
        clicks = 0;
        // The clicks fall at 0, 0.2 and 0.4 seconds, of which the first fires; the one at 0.6 is
        // past the half second and fires again.
        Click();
        Frames(1, 0.2);
        Click();
        Frames(1, 0.2);
        Click();
        EXPECT_EQ(clicks, 1) << "time scale " << scale;
        Frames(1, 0.2);
        Click();
        EXPECT_EQ(clicks, 2) << "time scale " << scale;
        // Another 0.8 seconds end the freeze begun by the last click, so the next time scale
        // starts with a ready button.
        Frames(4, 0.2);
    }
}

TEST_F(FreezeButtonTest, ThePointOfCallChoosesThePressThatFires)
{
    struct Case {
        FreezeButton::PointOfCall point;
        int afterDown, afterUp, afterClick;
    };
    // The counts are running totals: with Down the press fires at once and the total stays 1
    // through Up and Click.
    for (const Case& c : {Case{FreezeButton::PointOfCall::Click, 0, 0, 1}, Case{FreezeButton::PointOfCall::Down, 1, 1, 1},
                          Case{FreezeButton::PointOfCall::Up, 0, 1, 1}}) {
        button->cooldownPoint = c.point;
        clicks = 0;
        Down();
        EXPECT_EQ(clicks, c.afterDown);
        Up();
        EXPECT_EQ(clicks, c.afterUp);
        Click();
        EXPECT_EQ(clicks, c.afterClick);
        EXPECT_TRUE(button->IsCoolingDown()) << "each point freezes the button once it fired";
        Frames(2, 0.5);
    }
}

TEST_F(FreezeButtonTest, WithScaleTheButtonGrowsWhilePressedAndAnUpClickFiresWhenItIsBack)
{
    button->scaleEnable = true;
    button->cooldownPoint = FreezeButton::PointOfCall::Up;
    Down();
    Frames(10, 0.02);
    EXPECT_NEAR(button->transform().localScale().x, 1.2f, 1e-4);
    Up();
    // The release starts the way back to scale 1, and the click waits for its end.
    EXPECT_EQ(clicks, 0);
    Frames(10, 0.02);
    EXPECT_NEAR(button->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsCoolingDown()) << "a release after the scale does not freeze";
}

TEST_F(FreezeButtonTest, TheTintReachesEveryGraphicBelowTheTarget)
{
    EXPECT_EQ(button->Graphics().size(), 2u);
    // Without a fade the disabled colour is reached at once, so two frames are enough.
    button->colors.fadeDuration = 0;
    button->interactable = false;
    Frames(2);
    for (const Handle<Graphic>& graphic : button->Graphics()) EXPECT_EQ(graphic->tint(), button->colors.disabledColor);
}

} // namespace
} // namespace brindo::testing
