/*
 * Runs the countdown of TimeManager frame by frame and records what it publishes. StartClock
 * creates the clock, subscribes and only then starts it, so the opening value is recorded too. The
 * tests compare the recorded values with the clock's own state when time runs out, is added, is
 * paused or is slowed.
 */
#include "TestEngine.h"

#include "game/TimeManager.h"

#include <cmath>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class MatchClockTest : public EngineTest {
protected:
    std::vector<float> values;
    int timeUps = 0;
    TimeManager clock;
    // Members are destroyed in reverse order, so both subscriptions go before the clock and the
    // values they use.
    Subscription recording;
    Subscription timeUp;

    void StartClock(int seconds)
    {
        clock.Create(seconds, 0.01f);
        recording = clock.Observable().Subscribe([this](float value) { values.push_back(value); });
        timeUp = clock.Observable().Where([](float value) { return value <= 0; }).First().Subscribe([this](float) {
            ++timeUps;
        });
        clock.Start({});
    }
};

} // namespace

TEST_F(MatchClockTest, PublishesTheRemainingTimeRoundedUpToThePeriodAndEndsOnce)
{
    StartClock(3);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 3.0f);
    Frames(200, 1.0 / 60.0);
    for (float value : values) {
        // With a period of 0.01, each value times 100 must be close to a whole number.
        const float hundredths = value * 100.0f;
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-2) << value;
    }
    EXPECT_FLOAT_EQ(values.back(), 0.0f);
    EXPECT_EQ(timeUps, 1);
    EXPECT_GE(std::count(values.begin(), values.end(), 0.0f), 1);
    EXPECT_TRUE(clock.IsOver());
    EXPECT_FLOAT_EQ(clock.PlayedTime(), 3.0f);
}

TEST_F(MatchClockTest, AddedTimeRaisesTheClockWithoutAnImmediateValue)
{
    StartClock(30);
    Frames(600, 1.0 / 60.0);  // 20 s left
    std::vector<float> added;
    auto addedSubscription = clock.AddTimeObservable().Subscribe([&](float seconds) { added.push_back(seconds); });
    const std::size_t before = values.size();
    clock.AddTime(5);
    EXPECT_EQ(added, std::vector<float>{5});
    EXPECT_EQ(values.size(), before);
    // Half a period, too short for the next value to be due.
    Frames(1, 0.005);
    EXPECT_EQ(values.size(), before);
    Frames(60, 1.0 / 60.0);
    // 20 s left, 5 added and about 1 s run give 24.
    EXPECT_NEAR(clock.LeftTime(), 24.0f, 0.05f);
}

TEST_F(MatchClockTest, PauseAndAFrozenTimeScaleStopTheClock)
{
    StartClock(60);
    Frames(60, 1.0 / 60.0);
    const float running = clock.LeftTime();
    clock.Pause();
    Frames(120, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(clock.LeftTime(), running);
    clock.Resume();
    Time::SetTimeScale(0.00001f);
    Frames(120, 1.0 / 60.0);
    // 2 s of frames count as only 0.00002 s here, so the clock may move by one step of 0.01 at
    // most.
    EXPECT_NEAR(clock.LeftTime(), running, 0.011f);
}

TEST_F(MatchClockTest, AClockThatEndedIsNotRestartedByAddedTime)
{
    StartClock(1);
    Frames(90, 1.0 / 60.0);
    ASSERT_TRUE(clock.IsOver());
    const std::size_t before = values.size();
    clock.AddTime(5);
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(values.size(), before);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(MatchClockTest, StoppingTwiceOrBeforeStartingIsHarmless)
{
    TimeManager idle;
    idle.Stop();
    idle.Create(10, 0.01f);
    idle.Stop();
    idle.Stop();
    SUCCEED();
}
