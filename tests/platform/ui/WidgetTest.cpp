/*
 * Exercises buttons, sliders and toggles through simulated touches, and checks both the state they
 * report and the colours or anchors they show. Presses go through the fixture, which feeds the
 * input and steps a frame, so a widget has reacted by the time of the check. Flags such as
 * interactable are plain fields that take effect in the frames that follow.
 */
#include "UiFixture.h"

#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <stdexcept>

using namespace brindo;

namespace {

class WidgetTest : public brindo::testing::UiTest {};

// Compares red and alpha alone, so a difference in green or blue goes unnoticed here.
void ExpectColor(Color actual, Color expected, const std::string& label)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-3f) << label;
    EXPECT_NEAR(actual.a, expected.a, 1e-3f) << label;
}

} // namespace

TEST_F(WidgetTest, AButtonTintFadesBetweenNormalPressedAndDisabledInUnscaledTime)
{
    Button& button = UIFactory::CreateButton("Button", canvas.transform(), "Go");
    button.rectTransform().SetPosition({500, 500, 0});
    Graphic& graphic = *button.targetGraphic;
    const ColorBlock colors = button.colors;
    // With the clock almost stopped, a fade that ran on scaled time would hardly move in the
    // frames below and the colour checks would fail.
    Time::SetTimeScale(0.00001f);

    Press({500, 500});
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
    Frames(3, 0.02);  // 0.06 of the 0.1 s fade
    EXPECT_GT(graphic.tint().r, colors.pressedColor.r + 0.01f);
    // This brings the time since the press past 0.1 s, so the fade must have ended on the pressed
    // colour.
    Frames(3, 0.02);
    ExpectColor(graphic.tint(), colors.pressedColor, "pressed");

    Release();
    Frames(10, 0.02);
    ExpectColor(graphic.tint(), colors.normalColor, "normal after release");

    button.interactable = false;
    Frames(10, 0.02);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
    ExpectColor(graphic.tint(), colors.disabledColor, "disabled");

    button.interactable = true;
    // The group sits on the button's own object and disables it although the button's own flag is
    // true again.
    CanvasGroup& group = button.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    Frames(10, 0.02);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
    group.interactable = true;
    Frames(1, 0.02);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Normal) << "the group let go after idle frames";
}

TEST_F(WidgetTest, ASliderTakesItsValueFromWhereItIsPressedAndDragged)
{
    Slider& slider = UIFactory::CreateSlider("Slider", canvas.transform());
    RectTransform& rect = slider.rectTransform();
    rect.SetSizeDelta({570, 40});
    rect.SetPosition({500, 500, 0});
    // The handle slides over the 500 pixels from x = 250 to x = 750.
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });

    // The value is the share of the handle's path: (375 - 250) / 500 = 0.25, and 0.75 at x = 625.
    // At x = 1000 the pointer is past the end and the value stops at 1.
    Press({375, 500});
    EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
    MoveTo({625, 500});
    EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
    MoveTo({1000, 500});
    Release();
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // The press and the two moves report one change each; the release adds none.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 1);

    slider.SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin().x, 0.5f);
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.direction = SliderDirection::RightToLeft;
    Press({350, 500});  // a fifth from the left: 8 of 10 from the right
    Release();
    EXPECT_FLOAT_EQ(slider.value(), 8);
    // Just one more than before: the silent set to 0.5 did not reach the listener, and neither did
    // the release.
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(WidgetTest, TogglesOfAGroupAreExclusiveAndOneStaysOnWithoutSwitchOff)
{
    ToggleGroup& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Toggle& toggle = UIFactory::CreateToggle("T" + std::to_string(i), canvas.transform(), "t");
        toggle.rectTransform().SetPosition({200.0f + 300 * static_cast<float>(i), 500, 0});
        // Switching off silently and before joining keeps the group from reacting while it is
        // being filled, so it starts with no toggle on.
        toggle.SetIsOnWithoutNotify(false);
        toggle.SetGroup(&group);
        toggle.onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    // With no toggle on and switching off not allowed, the group turns on its first one. The log
    // is cleared afterwards so that it holds the taps alone.
    group.EnsureValidState();
    EXPECT_TRUE(toggles[0]->isOn());
    log.clear();

    const Vector2 second = toggles[1]->targetGraphic->rectTransform().WorldRect().Center();
    Tap(second);
    // The toggle that loses its place reports before the new one does.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
    // Tapping the one that is on changes nothing and reports nothing while switching off is not
    // allowed.
    Tap(second);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(log.size(), 2u);

    group.allowSwitchOff = true;
    Tap(second);
    EXPECT_FALSE(group.AnyTogglesOn());

    group.allowSwitchOff = false;
    toggles[2]->SetIsOn(true);
    // This empties the group even though allowSwitchOff is false. EnsureValidState then falls back
    // to the first toggle, not to the one that was on last.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    group.EnsureValidState();
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));

    Toggle& stranger = UIFactory::CreateToggle("Stranger", canvas.transform(), "s");
    EXPECT_THROW(group.NotifyToggleOn(stranger), std::invalid_argument);
}

TEST_F(WidgetTest, AToggleCheckmarkFadesWithItsValue)
{
    Toggle& toggle = UIFactory::CreateToggle("Toggle", canvas.transform(), "t");
    Graphic& mark = *toggle.graphic;
    EXPECT_FLOAT_EQ(mark.tint().a, 1);
    toggle.SetIsOn(false);
    // After 0.06 s the mark is still partly visible, and after 0.12 s it is gone. With the
    // transition set to None, the change below shows without stepping a frame.
    Frames(2, 0.03);
    EXPECT_GT(mark.tint().a, 0.1f);
    Frames(2, 0.03);
    EXPECT_FLOAT_EQ(mark.tint().a, 0);
    toggle.toggleTransition = ToggleTransition::None;
    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(mark.tint().a, 1);
}
