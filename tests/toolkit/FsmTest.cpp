/*
 * Drives four kinds of state machine frame by frame and checks which states are entered, left,
 * cancelled or refused. The small machines defined here run states that wait for the next frame
 * until a change is requested, and they record each entry, so the tests can tell a state that
 * carried on from one that was started again. Log lines caught by LogCapture show enters and
 * exits, and the scheduler's pending count shows whether a stopped machine left a waiting task
 * behind. A test requests a change, lets some frames pass and then looks at the outcome.
 */
#include "LogCapture.h"
#include "TestEngine.h"

#include "platform/async/FrameAwaitables.h"
#include "toolkit/AsyncFsm.h"
#include "toolkit/Exceptions.h"
#include "toolkit/Log.h"
#include "toolkit/MicroFsm.h"
#include "toolkit/ReactiveAsyncFsm.h"
#include "toolkit/RoutineFsm.h"

#include <map>

using namespace brindo;
using brindo::testing::EngineTest;
using brindo::testing::LogCapture;

namespace {

// A machine whose states count their entries and run until a change is requested.
template <typename Machine>
class Counting : public Machine {
public:
    // Entries per state name. A count above one means that the state was left and started again,
    // or started twice.
    std::map<std::string, int> entered;

protected:
    // The name is taken by value because the coroutine outlives the call that starts it, and a
    // reference could dangle after the first wait.
    Task<> Run(std::string name)
    {
        ++entered[name];
        while (this->IsExecuteState()) co_await NextFrame();
    }
};

class Door : public Counting<AsyncFsm> {
protected:
    void ProcessCachedStates() override
    {
        // The base call comes first so that the states of AsyncFsm itself are kept. The tests rely
        // on Idle, which Door does not register.
        AsyncFsm::ProcessCachedStates();
        RegisterState("Open", [this] { return Run("Open"); });
    }
};

class Blink : public Counting<RoutineFsm> {
protected:
    void ProcessCachedStates() override
    {
        // The lambda copies the pointer, not the loop variable's address. The pointer leads to a
        // string literal, so it stays valid for as long as the machine runs.
        for (const char* state : {"On", "Off"}) RegisterState(state, [this, state] { return Run(state); });
    }
};

class Lamp : public ReactiveAsyncFsm {
public:
    // One token for each entry into either state, in order of entry, so the size doubles as an
    // entry count.
    std::vector<CancellationToken> tokens;

    Lamp()
    {
        // The two states are registered in different ways, by member function pointer and by
        // lambda, and both end up in Shine.
        RegisterState("On", &Lamp::Shine);
        RegisterState("Off", [this](CancellationToken token) { return Shine(token); });
    }

private:
    Task<> Shine(CancellationToken token)
    {
        tokens.push_back(token);
        while (IsExecuteState()) co_await NextFrame(token);
    }
};

class Owner : public Component {};

class FsmTest : public EngineTest {
protected:
    // The enter and exit lines the tests count are written at the verbose level, so a higher level
    // would leave the capture without them.
    FsmTest() { Log::SetLevel(Log::LogLevel::Verbose); }
    ~FsmTest() override { Log::SetLevel(Log::LogLevel::None); }

    template <typename Machine>
    Machine& Make()
    {
        return GameObject::Create("machine").AddComponent<Machine>();
    }
};

// Only ArgumentException is caught. Another exception type leaves the helper and fails the test,
// and the message must match exactly.
template <typename Request>
void ExpectUnknownStateRefused(Request request)
{
    try {
        request();
        ADD_FAILURE() << "an unknown state was accepted";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Nope가 존재하지 않습니다.");
    }
}

} // namespace

TEST_F(FsmTest, AnAsyncFsmStartsInIdleAndEntersRequestedStates)
{
    LogCapture capture;
    Door& door = Make<Door>();
    EXPECT_EQ(door.GetCurrentState(), "Idle");
    door.ChangeState("Open");
    Frames(2);
    EXPECT_EQ(door.GetCurrentState(), "Open");
    EXPECT_EQ(capture.Count("[V] [AsyncFsm] Enter : Idle"), 1);
    EXPECT_EQ(capture.Count("[V] [AsyncFsm] Exit : Idle"), 1);
    EXPECT_EQ(capture.Count("[V] [AsyncFsm] Enter : Open"), 1);
}

TEST_F(FsmTest, AnUnknownStateIsRefusedAndTheCurrentOneKeepsRunning)
{
    Door& door = Make<Door>();
    door.ChangeState("Open");
    Blink& blink = Make<Blink>();
    blink.StartFsm("On");
    Lamp& lamp = Make<Lamp>();
    lamp.StartFsm("On");
    Frames(2);

    ExpectUnknownStateRefused([&] { door.ChangeState("Nope"); });
    ExpectUnknownStateRefused([&] { blink.ChangeState("Nope"); });
    ExpectUnknownStateRefused([&] { lamp.ChangeState("Nope"); });
    Frames(3);

    // Each entry count is still one after the refusal, which shows that the running state was
    // neither stopped nor restarted.
    EXPECT_EQ(door.GetCurrentState(), "Open");
    EXPECT_EQ(door.entered["Open"], 1);
    EXPECT_EQ(blink.GetCurrentState(), "On");
    EXPECT_EQ(blink.entered["On"], 1);
    EXPECT_EQ(lamp.GetCurrentState(), "On");
    EXPECT_EQ(lamp.tokens.size(), 1u);
}

TEST_F(FsmTest, DisablingAnAsyncFsmLetsItsStateReturnAndReenablingStartsOneNewMachine)
{
    LogCapture capture;
    Door& door = Make<Door>();
    door.ChangeState("Open");
    Frames(2);
    door.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(capture.Count("[V] [AsyncFsm] Exit : Open"), 1);
    // No pending task remains, so the state has really returned and is not merely marked as left.
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);

    // Off and on again within one frame: the old machine must not carry on beside the new one.
    door.SetEnabled(true);
    Frames(1);
    door.SetEnabled(false);
    door.SetEnabled(true);
    door.ChangeState("Open");
    Frames(3);
    EXPECT_EQ(door.GetCurrentState(), "Open");
    // One entry comes from before the first disabling and one from after the last enabling. A
    // third would mean that two machines ran at once.
    EXPECT_EQ(door.entered["Open"], 2);
    EXPECT_EQ(engine.scheduler().PendingCount(), 1u);
}

TEST_F(FsmTest, ARoutineFsmRunsItsStatesAsRoutinesUntilDisabled)
{
    LogCapture capture;
    Blink& blink = Make<Blink>();
    blink.StartFsm("On");
    blink.ChangeState("Off");
    Frames(2);
    EXPECT_EQ(blink.GetCurrentState(), "Off");
    EXPECT_EQ(capture.Count("[V] [RoutineFsm] Exit : On"), 1);

    blink.StartFsm("On");
    // No frame runs between this start and the checks, so StartFsm has to enter the state at once.
    // On has then been entered twice, at the first start and here.
    EXPECT_EQ(blink.GetCurrentState(), "On");
    EXPECT_EQ(blink.entered["On"], 2);

    blink.SetEnabled(false);
    // A change requested while disabled must not start anything: Off stays at the single entry it
    // had before.
    blink.ChangeState("Off");
    Frames(3);
    EXPECT_EQ(blink.entered["Off"], 1);
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(FsmTest, AReactiveFsmIgnoresTheCurrentStateAndCancelsOnRestartAndStop)
{
    Lamp& lamp = Make<Lamp>();
    lamp.StartFsm("On");
    // On is already the current state, so no second token is handed out.
    lamp.ChangeState("On");
    Frames(3);
    ASSERT_EQ(lamp.tokens.size(), 1u);

    lamp.StartFsm("Off");
    // Restarting cancels the token of the state being left and gives the new state its own, both
    // before the next frame.
    EXPECT_TRUE(lamp.tokens[0].IsCancellationRequested());
    ASSERT_EQ(lamp.tokens.size(), 2u);
    EXPECT_FALSE(lamp.tokens[1].IsCancellationRequested());
    EXPECT_EQ(lamp.GetCurrentState(), "Off");

    lamp.ChangeState("On");
    Frames(2);
    ASSERT_EQ(lamp.tokens.size(), 3u);
    lamp.StopFsm();
    EXPECT_TRUE(lamp.tokens[2].IsCancellationRequested());
    Frames(3);
    EXPECT_EQ(lamp.tokens.size(), 3u);
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);

    lamp.StartFsm("On");
    // The token is copied out because the list belongs to lamp, which is destroyed on the next
    // line.
    const CancellationToken last = lamp.tokens.back();
    GameObject::Destroy(lamp.gameObject());
    Frames(2);
    EXPECT_TRUE(last.IsCancellationRequested());
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(FsmTest, AMicroFsmSwitchesAtOnceAndStopsTheStateItLeaves)
{
    Owner& owner = Make<Owner>();
    MicroFsm fsm(owner);
    int ticksA = 0;
    int ticksB = 0;
    // Builds a state that never ends by itself. The inner lambda refers to the test's own counter,
    // which outlives the machine's use of it.
    auto ticking = [](int& ticks) {
        return [&ticks]() -> Task<> {
            for (;;) {
                // The wait comes before the increment, so a state that has just started counts
                // nothing until a frame has passed: two frames give two ticks.
                co_await NextFrame();
                ++ticks;
            }
        };
    };
    fsm.RegisterState("A", ticking(ticksA));
    fsm.RegisterState("B", ticking(ticksB));
    EXPECT_FALSE(fsm.IsCurrentState(""));
    EXPECT_FALSE(fsm.IsCurrentState("A"));

    fsm.ChangeState("A");
    Frames(2);
    fsm.ChangeState("B");
    Frames(2);
    EXPECT_TRUE(fsm.IsCurrentState("B"));
    // A gained nothing during the two frames that B ran, so the change really stopped it.
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(ticksB, 2);

    EXPECT_THROW(fsm.ChangeState("C"), KeyNotFoundException);
    // Unlike the other machines, this one has already taken the new name and stopped B when it
    // throws. The ticks of B therefore stay at 2 over the next frames.
    EXPECT_EQ(fsm.CurrentStateName, "C");
    Frames(2);
    EXPECT_EQ(ticksB, 2);
}
