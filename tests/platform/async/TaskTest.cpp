/*
 * Drives coroutine tasks frame by frame on the test engine and checks when they start, resume,
 * fail and end by cancellation. Most tests start a task with Forget, step the frames and compare a
 * log that the coroutines filled, so the order of its lines is part of the result. Delays are
 * counted in frames of a sixtieth of a second, usually with a frame or more to spare.
 */
#include "TestEngine.h"

#include "platform/async/CompletionSource.h"
#include "platform/async/DestroyToken.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/WhenAll.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class TaskTest : public EngineTest {};

Task<int> Answer() { co_return 42; }

Task<int> AddAfterFrames(int frames, int value)
{
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value + co_await Answer();
}

// Turns the way a step ends into a log line. Failures other than cancellation pass through to the
// caller. The log is held by reference and must outlive the task.
Task<> Record(std::vector<std::string>& log, Task<> step, std::string name)
{
    try {
        co_await std::move(step);
        log.push_back(name + " done");
    } catch (const OperationCanceledException&) {
        log.push_back(name + " cancelled");
    }
}

Task<> WaitSeconds(float seconds, DelayType type, CancellationToken token = {})
{
    co_await Delay(seconds, type, token);
}

// Waits a frame first, so the exception comes from a resumed coroutine and not from the call that
// started it.
Task<> Fail() 
{
    co_await NextFrame();
    throw std::runtime_error("boom");
}

} // namespace

TEST_F(TaskTest, ATaskIsLazyAndResumesOnLaterFrames)
{
    int result = 0;
    // The lambda stays in a named variable because its coroutine reaches the captures through the
    // closure, which must still exist when it resumes.
    auto body = [&]() -> Task<> { result = co_await AddAfterFrames(2, 1); };
    auto task = body();
    // Calling the coroutine ran none of it; Forget sets it going. Two frames later the result is 1
    // + 42 = 43.
    EXPECT_EQ(result, 0);
    std::move(task).Forget();
    Frames(1);
    EXPECT_EQ(result, 0);
    Frames(1);
    EXPECT_EQ(result, 43);
}

TEST_F(TaskTest, ACancelledDelayEndsWithCancellationAndRunsNoContinuation)
{
    std::vector<std::string> log;
    CancellationTokenSource source;
    Record(log, WaitSeconds(1.0f, DelayType::DeltaTime, source.Token()), "delay").Forget();
    Frames(10);
    source.Cancel();
    // Cancel does not resume the waiter on the spot; the delay ends at the next frame.
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"delay cancelled"});
    // Runs well past the original second, to show that the cancelled delay does not fire again.
    Frames(120);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(TaskTest, DelaysFollowTheirOwnClock)
{
    std::vector<std::string> log;
    // Scaled time nearly stands still, so the 31 frames, just over half a second, finish the
    // unscaled delay alone.
    Time::SetTimeScale(0.00001f);
    Record(log, WaitSeconds(0.5f, DelayType::DeltaTime), "scaled").Forget();
    Record(log, WaitSeconds(0.5f, DelayType::UnscaledDeltaTime), "unscaled").Forget();
    Frames(31);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled done"});
    Time::SetTimeScale(1);
    // The scaled delay has hardly advanced so far and needs its full half second from here.
    Frames(31);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled done", "scaled done"}));
}

TEST_F(TaskTest, ATaskWaitingOnADestroyedObjectsTokenEnds)
{
    std::vector<std::string> log;
    GameObject& owner = GameObject::Create("owner");
    // The 100 s are far beyond the two frames run below, so only the owner's destruction can end
    // the wait.
    Record(log, WaitSeconds(100, DelayType::DeltaTime, GetCancellationTokenOnDestroy(owner)), "owned").Forget();
    GameObject::Destroy(owner);
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"owned cancelled"});
}

TEST_F(TaskTest, LinkedSourcesCancelWithTheirParent)
{
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinked(parent.Token());
    int calls = 0;
    auto registration = linked.Token().Register([&] { ++calls; });
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_EQ(calls, 1);
    // Registering on a token that is already cancelled runs the callback at once, which makes the
    // count 2.
    auto late = linked.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(TaskTest, ADisposedRegistrationIsNotCalled)
{
    CancellationTokenSource source;
    int calls = 0;
    {
        // The registration is disposed at the end of this block, before the source is cancelled.
        auto registration = source.Token().Register([&] { ++calls; });
    }
    source.Cancel();
    EXPECT_EQ(calls, 0);
}

TEST_F(TaskTest, ACompletionSourceWakesEveryWaiterWithItsResult)
{
    CompletionSource<int> source;
    std::vector<int> results;
    auto wait = [&]() -> Task<> { results.push_back(co_await source.Wait()); };
    wait().Forget();
    wait().Forget();
    // Waiters resume inside this call, so no frame is needed before the results are compared.
    EXPECT_TRUE(source.TrySetResult(7));
    // The first result stands: the later 8 is refused, and a waiter that comes afterwards still
    // gets 7.
    EXPECT_FALSE(source.TrySetResult(8));
    wait().Forget();
    EXPECT_EQ(results, (std::vector<int>{7, 7, 7}));
}

TEST_F(TaskTest, ACompletionSourceDestroyedBeforeItWasSetCancelsItsWaiters)
{
    std::vector<std::string> log;
    auto source = std::make_unique<CompletionSource<>>();
    Record(log, source->Wait(), "wait").Forget();
    // Destroying the unset source cancels its waiter within the call, instead of leaving it
    // suspended for good.
    source.reset();
    EXPECT_EQ(log, std::vector<std::string>{"wait cancelled"});
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndReportsTheFirstFailure)
{
    std::vector<std::string> log;
    std::vector<Task<>> tasks;
    tasks.push_back(WaitSeconds(0.1f, DelayType::DeltaTime));
    tasks.push_back(WaitSeconds(0.3f, DelayType::DeltaTime));
    Record(log, WhenAll(std::move(tasks)), "all").Forget();
    // 12 frames are 0.2 s, past the first delay but short of the second; 8 more pass the 0.3 s.
    Frames(12);
    EXPECT_TRUE(log.empty());
    Frames(8);
    EXPECT_EQ(log, std::vector<std::string>{"all done"});

    bool failed = false;
    auto body = [&]() -> Task<> {
        try {
            // The exception from one task reaches the coroutine that awaits them all.
            co_await WhenAll(Fail(), WaitSeconds(0.1f, DelayType::DeltaTime));
        } catch (const std::runtime_error&) {
            failed = true;
        }
    };
    body().Forget();
    Frames(10);
    EXPECT_TRUE(failed);
}

TEST_F(TaskTest, AnUnobservedFailureIsWrittenToTheLog)
{
    std::vector<std::string> messages;
    auto listener = Debug::Listen([&](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Exception) messages.push_back(message);
    });
    // Nobody awaits this task, so its exception has no caller to go to and ends up in the log.
    Fail().Forget();
    Frames(2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("boom"), std::string::npos);
}

TEST_F(TaskTest, WaitUntilChecksOncePerFrame)
{
    int value = 0;
    bool reached = false;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] { return value >= 3; });
        reached = true;
    };
    body().Forget();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(reached);
        // Raised to 1, 2 and 3 before each frame's check, so the wait ends in the third frame.
        ++value;
        Frames(1);
    }
    EXPECT_TRUE(reached);
}

TEST_F(TaskTest, TheEngineCancelsWhatIsStillWaitingWhenItShutsDown)
{
    // Declared outside the block, because the coroutine still writes to it while the inner engine
    // is being destroyed.
    std::vector<std::string> log;
    {
        EngineSettings settings;
        settings.virtualClock = true;
        Engine inner(settings);
        // No frame is run on the inner engine, so the delay cannot end by time, only by the
        // shutdown.
        Record(log, WaitSeconds(10, DelayType::DeltaTime), "pending").Forget();
    }
    EXPECT_EQ(log, std::vector<std::string>{"pending cancelled"});
}

TEST_F(TaskTest, AFrameStartWaitResumesBeforeTheFixedStepsAndUpdatesOfItsFrameEvenWhenTimeAlmostStops)
{
    std::vector<std::string> log;
    auto start = [&]() -> Task<> { co_await NextFrameStart(); log.push_back("start"); };
    auto fixed = [&]() -> Task<> { co_await Yield(FramePhase::FixedUpdate); log.push_back("fixed"); };
    auto update = [&]() -> Task<> { co_await NextFrame(); log.push_back("update"); };
    // Started in the reverse of the expected order, so the log shows the phases of the frame and
    // not the order of starting.
    update().Forget();
    fixed().Forget();
    start().Forget();
    // A longer frame than usual, so that a fixed step falls into it.
    Frames(1, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "fixed", "update"}));

    log.clear();
    // With time almost stopped no fixed step is waited for, but the frame start must still come
    // before the update.
    Time::SetTimeScale(0.00001f);
    update().Forget();
    start().Forget();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update"}));
}
