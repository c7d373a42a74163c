/*
 * Checks how game time advances: scaled against unscaled time, the fixed-step rate and the limit
 * on a long frame. Most tests drive the fixture's engine through Frames and Step, while the last
 * builds its own Engine from settings.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {
class FixedCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};
} // namespace

class TimeTest : public EngineTest {};

TEST_F(TimeTest, TheTimeScaleSlowsScaledTimeButNotUnscaledTime)
{
    const double scaledBefore = Time::Now();
    const double unscaledBefore = Time::UnscaledNow();
    Time::SetTimeScale(0.00001f);
    Frames(60);
    EXPECT_NEAR(Time::Now() - scaledBefore, 0.00001, 1e-6);
    EXPECT_NEAR(Time::UnscaledNow() - unscaledBefore, 1.0, 1e-4);
}

TEST_F(TimeTest, TheFixedStepRunsFiftyTimesPerSecondOfGameTime)
{
    auto& counter = GameObject::Create("physics").AddComponent<FixedCounter>();
    Frames(60);
    EXPECT_NEAR(counter.steps, 50, 1);
    Time::SetTimeScale(0.00001f);
    // At this scale sixty more frames add about 0.00001 s of game time, far less than one 0.02 s
    // step, so the count is expected to stay put.
    const int frozen = counter.steps;
    Frames(60);
    EXPECT_EQ(counter.steps, frozen);
}

TEST_F(TimeTest, ALongFrameIsClampedToTheMaximumDelta)
{
    engine.Step(5.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
}

TEST(FixedFrameEngine, EveryFrameLastsTheFixedDelta)
{
    EngineSettings settings;
    settings.fixedFrameDelta = 0.016f;
    Engine engine(settings);
    engine.Step();
    engine.Step();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.016f);
    EXPECT_NEAR(Time::Now(), 0.032, 1e-6);
}
