// ProgressBarController: the label in each format, the refused format, and
// the animated increase and decrease with what they yield.
#include "platform/ui/UiFixture.h"
#include "toolkit/LogCapture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "toolkit/Log.h"
#include "ui/ProgressBarController.h"

#include <optional>
#include <string>

using namespace brindo;

namespace {

// Feeds a real slider through the controller and checks both the value and the label text under
// it. Animated changes are coroutines or routines stepped by frames, and they report the new value
// minus the maximum after an increase, or what is left after a decrease.
class ProgressBarControllerTest : public brindo::testing::UiTest {
protected:
    ProgressBarControllerTest()
    {
        // Error lines have to get through for the refused format to be counted. The level is
        // global, so the destructor turns it off again.
        Log::SetLevel(Log::LogLevel::Verbose);
        // The fixture never assigns _valueLabel, so this text under the slider is there for the
        // bar to find by itself.
        UIFactory::CreateText("Label", slider.transform(), "");
        Frames(1);
    }
    ~ProgressBarControllerTest() override { Log::SetLevel(Log::LogLevel::None); }

    const std::string& Label() const { return bar._valueLabel->text; }

    Slider& slider = UIFactory::CreateSlider("Bar", canvas.transform());
    ProgressBarController& bar = slider.gameObject().AddComponent<ProgressBarController>();
};

} // namespace

TEST_F(ProgressBarControllerTest, TheLabelShowsTheValueInEachFormat)
{
    struct Case {
        FormatterType type;
        const char* format;
        float maximum;
        float value;
        const char* label;
    };
    // Percent and Ratio cut the fraction (33.9 gives 33, 12.7 gives 12) and ignore the format
    // text, while Custom rounds (1234.6 gives 1,235). CustomRatio keeps decimals but drops float
    // noise, so 3.2800002 reads 3.28. None works as long as a format is given.
    for (const Case& c : {Case{FormatterType::Percent, "{0}%", 100, 33.9f, "33%"},
                          Case{FormatterType::Ratio, "{0}%", 50, 12.7f, "12 / 50"},
                          Case{FormatterType::Ratio, "{0}%", 20000, 12345.6f, "12,345 / 20,000"},
                          Case{FormatterType::Custom, "{0} pts", 5000, 1234.6f, "1,235 pts"},
                          Case{FormatterType::Custom, "", 100, 7.4f, "7"},
                          Case{FormatterType::None, "{0}%", 100, 42, "42%"},
                          Case{FormatterType::CustomRatio, "{0}/{1}", 8, 3.2800002f, "3.28/8"},
                          Case{FormatterType::CustomRatio, "{0} of {1}", 50, 12.5f, "12.5 of 50"}}) {
        bar.SetInitializedValue(c.type, c.maximum, c.value, c.format);
        EXPECT_EQ(Label(), c.label) << c.format << " " << c.value;
    }
    EXPECT_EQ(bar.formatterType(), FormatterType::CustomRatio);
    // A plain SetValue keeps the format and the maximum of the last case, so 50 of 50 is also
    // complete.
    bar.SetValue(50);
    EXPECT_EQ(Label(), "50 of 50");
    EXPECT_TRUE(bar.IsProgressCompleted());
}

TEST_F(ProgressBarControllerTest, NoneWithoutACustomFormatIsLoggedAndTheLabelKeepsItsFormatter)
{
    brindo::testing::LogCapture log;
    bar.SetInitializedValue(FormatterType::Percent, 100, 10);
    // None needs a custom format to fall back on, so the format is emptied before the change is
    // tried.
    bar.SetValueLabelFormat("");
    bar.ChangeDisplayFormat(FormatterType::None);
    EXPECT_EQ(log.Count("[E] [ProgressBarController]  : Attempts to create a delegate using an unacceptable "
                        "FormatterType (None)"),
              1);
    // A new value makes the label be written again, which shows that the Percent formatter
    // survived the refusal.
    bar.SetValue(20);
    EXPECT_EQ(Label(), "20%");
}

TEST_F(ProgressBarControllerTest, AnIncreaseAnimatesToFullAndYieldsTheOverflow)
{
    bar.SetInitializedValue(FormatterType::Percent, 100, 80);
    std::optional<float> result;
    // The coroutine reaches its captures through the lambda object, so the lambda is kept in a
    // named local that lives as long as the frames below.
    auto run = [&]() -> Task<> { result = co_await bar.IncreaseProduction(30); };
    run().Forget();
    Frames(1, 0.1);
    EXPECT_GT(bar.Value(), 80);
    EXPECT_LT(bar.Value(), 100);
    EXPECT_FALSE(result);
    Frames(4, 0.1);
    ASSERT_TRUE(result);
    // 80 + 30 = 110, which is 10 over the maximum. The bar itself stops at 100.
    EXPECT_FLOAT_EQ(*result, 10);
    EXPECT_EQ(bar.Value(), 100);
    EXPECT_EQ(Label(), "100%");

    bar.SetValue(20);
    // Otherwise the 10 of the first run would pass for the result of the second.
    result.reset();
    run().Forget();
    Frames(4, 0.1);
    ASSERT_TRUE(result);
    // 20 + 30 = 50, and 50 - 100 = -50: a negative result is the amount missing to full.
    EXPECT_FLOAT_EQ(*result, -50) << "short of full";
    EXPECT_EQ(bar.Value(), 50);
}

TEST_F(ProgressBarControllerTest, ADecreaseOfAnEmptyBarStartsFromFull)
{
    bar.SetInitializedValue(FormatterType::Ratio, 100, 0);
    std::optional<float> result;
    // The amount of a decrease is passed as a negative number.
    auto run = [&]() -> Task<> { result = co_await bar.DecreaseProduction(-30); };
    run().Forget();
    EXPECT_GT(bar.Value(), 95) << "from full, one step down already";
    Frames(5, 0.1);
    ASSERT_TRUE(result);
    // The empty bar is first taken as full, so 100 - 30 = 70 remain. Counting from 0 would leave
    // nothing to take away.
    EXPECT_FLOAT_EQ(*result, 70);
    EXPECT_EQ(bar.Value(), 70);
    EXPECT_EQ(Label(), "70 / 100");
}

TEST_F(ProgressBarControllerTest, TheRoutineFormsRunFasterAndReportThroughTheCallback)
{
    bar.SetInitializedValue(FormatterType::Percent, 100, 90);
    std::optional<float> overflow;
    bar.coIncreaseProduction(25, 1, [&](float value) { overflow = value; });
    // One frame of 1/30 s is half of the fifteenth of a second this change takes, so the callback
    // must still be silent.
    Frames(1, 1.0 / 30);
    EXPECT_FALSE(overflow);
    Frames(2, 1.0 / 30);
    ASSERT_TRUE(overflow) << "15 of the whole change per second: done in a fifteenth";
    // 90 + 25 = 115, so 15 is left over after the bar is full.
    EXPECT_FLOAT_EQ(*overflow, 15);

    std::optional<float> left;
    bar.coDecreaseProduction(-40, 2, [&](float value) { left = value; });
    Frames(2, 1.0 / 30);
    ASSERT_TRUE(left);
    // The increase left the bar at 100, and 100 - 40 = 60.
    EXPECT_FLOAT_EQ(*left, 60);
    EXPECT_EQ(bar.Value(), 60);
}
