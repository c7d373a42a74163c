/*
 * Checks that a component's routines end with it: when it is disabled, when its object is
 * deactivated, or when they are stopped by handle. A small component counts how often its
 * coroutines resume, so a count that stands still shows that the routine is gone.
 */
#include "TestEngine.h"

#include "platform/async/CompletionSource.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/engine/GameObject.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class Blinker : public Component {
public:
    int ticks = 0;
    CompletionSource<> gate;

    Task<> Tick()
    {
        // Has no end of its own, so it can only be ended from outside.
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    // Adds a level of awaiting, so a stop must reach through the outer task to the inner one.
    Task<> Nested() { co_await Tick(); }
    Task<> WaitGate() 
    { 
        co_await gate.Wait();
        ++ticks;
    }
};

class RoutineTest : public EngineTest {};

} // namespace

TEST_F(RoutineTest, ARoutineStopsWhenItsComponentIsDisabled)
{
    auto& blinker = GameObject::Create("blinker").AddComponent<Blinker>();
    blinker.StartRoutine(blinker.Nested());
    Frames(3);
    EXPECT_EQ(blinker.ticks, 3);
    blinker.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(blinker.ticks, 3);
    // The frame wait itself is gone from the scheduler, not merely ignored.
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCanBeStoppedByItsHandle)
{
    auto& blinker = GameObject::Create("blinker").AddComponent<Blinker>();
    RoutineHandle routine = blinker.StartRoutine(blinker.Tick());
    Frames(2);
    EXPECT_TRUE(routine.IsRunning());
    blinker.StopRoutine(routine);
    Frames(2);
    EXPECT_EQ(blinker.ticks, 2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ARoutineWaitingOnACompletionSourceStopsWithItsObject)
{
    GameObject& object = GameObject::Create("blinker");
    auto& blinker = object.AddComponent<Blinker>();
    blinker.StartRoutine(blinker.WaitGate());
    object.SetActive(false);
    Frames(1);
    // Setting the result after the stop must not resume the routine, so ticks stays 0.
    blinker.gate.TrySetResult();
    EXPECT_EQ(blinker.ticks, 0);
}
