/*
 * Drives the keyed timers of TimeHelper frame by frame and records the values and completions they
 * report. A timer reports its first value on registration and further ones each period, then calls
 * the completion action when its time is used up. Timers and listeners are kept by key outside the
 * fixture, so one test could disturb the next if the key stayed registered.
 */
#include "TestEngine.h"

#include "platform/engine/Time.h"
#include "apphelpers/TimeHelper.h"

#include <gmock/gmock.h>

#include <vector>

using namespace brindo;
using ::testing::DoubleNear;
using ::testing::ElementsAre;

namespace {

// Steps of a quarter second keep the virtual clock exact.
constexpr double STEP = 0.25;

class TimeHelperTest : public brindo::testing::EngineTest {
protected:
    // Runs while the members still exist, so no timer is left to call actions that point into a
    // destroyed fixture.
    ~TimeHelperTest() override { TimeHelper::Unregister(KEY); }

    // Seconds(5) runs 20 frames. A length that is not a multiple of STEP is cut to whole frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / STEP), STEP); }

    static constexpr const char* KEY = "review";
    std::vector<double> values;
    int completions = 0;
    TimeHelper::NextAction onNext = [this](double value) { values.push_back(value); };
    TimeHelper::CompleteAction onComplete = [this] { ++completions; };
};

} // namespace

TEST_F(TimeHelperTest, ARemainingTimeTimerCountsDownEverySecondThenCompletesOnceAndEnds)
{
    TimeHelper::RegisterRemainingTimeEvent(KEY, 3, onNext, onComplete, 1);
    EXPECT_THAT(values, ElementsAre(3.0)) << "the first tick comes at once";
    Seconds(5);

    // Zero is not reported as a value; the completion takes its place.
    EXPECT_THAT(values, ElementsAre(3.0, DoubleNear(2, 1e-9), DoubleNear(1, 1e-9)));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent(KEY));
}

TEST_F(TimeHelperTest, AnElapsedTimeTimerCountsUpInRealTimeAndMayKeepItsKey)
{
    // At this scale a timer on scaled time would hardly move in 4 s, yet this one finishes its 2
    // s.
    Time::SetTimeScale(0.00001f);
    TimeHelper::RegisterElapsedTimeEvent(KEY, 2, onNext, onComplete, 0.5, TimeHelper::AutoComplete::No);
    Seconds(4);
    Time::SetTimeScale(1);

    EXPECT_THAT(values, ElementsAre(0.0, 0.5, 1.0, 1.5));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(TimeHelper::HasTimeCheckEvent(KEY));
}

TEST_F(TimeHelperTest, UnregisteringStopsTheTimer)
{
    TimeHelper::RegisterRemainingTimeEvent(KEY, 10, onNext, onComplete);
    Seconds(1);
    TimeHelper::Unregister(KEY);
    Seconds(20);

    // The two values are 10 at once and 9 after a second.
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent(KEY));
}

TEST_F(TimeHelperTest, ListenersBelongToTheKeyAndOutliveARestartOfItsTimer)
{
    std::vector<double> late;
    TimeHelper::NextAction onLate = [&](double value) { late.push_back(value); };
    TimeHelper::RegisterRemainingTimeEvent(KEY, 10, onNext, onComplete);
    Seconds(2);
    // The new timer reports 3 at once, while onNext is still the listener. onLate joins only
    // afterwards and so starts at 2.
    TimeHelper::RegisterRemainingTimeEvent(KEY, 3, onLate, {});
    TimeHelper::AddTimeCheckEvent(KEY, onLate);
    TimeHelper::RemoveTimeCheckEvent(KEY, onNext);
    Seconds(5);

    EXPECT_THAT(values, ElementsAre(10.0, 9.0, 8.0, 3.0)) << "the old timer stopped and the new one began at 3";
    EXPECT_THAT(late, ElementsAre(2.0, 1.0)) << "actions given to a registered key are not added";
    EXPECT_EQ(completions, 1);
}

TEST_F(TimeHelperTest, AnEmptyKeyRegistersNothing)
{
    TimeHelper::RegisterRemainingTimeEvent("", 3, onNext, onComplete);
    TimeHelper::AddTimeCheckEvent("missing", onNext, onComplete);
    Seconds(4);
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent(""));
    EXPECT_FALSE(TimeHelper::HasTimeCheckEvent("missing"));
}
