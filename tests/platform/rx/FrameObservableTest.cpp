// Streams driven by the frame loop: every update, timers in scaled and
// unscaled time, and routines, alone and published.
#include "TestEngine.h"

#include "platform/async/FrameAwaitables.h"
#include "platform/rx/FrameObservable.h"

#include <stdexcept>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

class FrameObservableTest : public EngineTest {};

// Sets a flag when the routine's frame goes away.
struct EndMark {
    // Held by reference, so the flag must outlive the routine that owns the mark.
    bool& ended;
    ~EndMark() { ended = true; }
};

} // namespace

TEST_F(FrameObservableTest, EveryUpdateEmitsOncePerFrameFromTheNextFrameUntilDisposed)
{
    std::vector<long> frames;
    auto subscription = FrameObservable::EveryUpdate().Subscribe([&](long frame) { frames.push_back(frame); });
    EXPECT_TRUE(frames.empty());
    // Read in the same frame as the subscription, so the first value expected is the number of the
    // frame after it.
    const long start = Time::FrameCount();
    Frames(3);
    EXPECT_EQ(frames, (std::vector<long>{start + 1, start + 2, start + 3}));
    subscription.Dispose();
    Frames(2);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(FrameObservableTest, TimersTickOnTheScheduleOfTheirClock)
{
    struct TimerCase {
        const char* name;
        Observable<long> timer;
        // Ticks are numbered from 0, whatever the delay or period.
        std::vector<long> expected;
        bool completes;
    };
    // Four seconds of frames of 0.25 s at half speed: two seconds of scaled time pass.
    const std::vector<TimerCase> cases = {
        {"interval, scaled", FrameObservable::Interval(1.0f), {0, 1}, false},
        {"interval, unscaled", FrameObservable::Interval(1.0f, DelayType::UnscaledDeltaTime), {0, 1, 2, 3}, false},
        {"interval, real time", FrameObservable::Interval(1.5f, DelayType::Realtime), {0, 1}, false},
        {"timer", FrameObservable::Timer(1.5f), {0}, true},
        {"timer not yet due", FrameObservable::Timer(2.5f), {}, false},
        {"timer with period", FrameObservable::Timer(1.0f, 0.25f), {0, 1, 2, 3, 4}, false},
    };
    for (const TimerCase& test : cases) {
        SCOPED_TRACE(test.name);
        Time::SetTimeScale(0.5f);
        std::vector<long> ticks;
        bool completed = false;
        auto subscription =
            test.timer.Subscribe([&](long tick) { ticks.push_back(tick); }, [&] { completed = true; });
        // Each frame adds 0.25 s of unscaled and 0.125 s of scaled time, both exact in binary, so
        // due times are met without rounding. An interval of 1 s ticks at 1 and 2 s scaled, or at
        // 1, 2, 3 and 4 s unscaled. The timer with a period ticks at 1, 1.25, 1.5, 1.75 and 2 s,
        // which makes five.
        Frames(16, 0.25);
        EXPECT_EQ(ticks, test.expected);
        EXPECT_EQ(completed, test.completes);
    }
}

TEST_F(FrameObservableTest, ATimerDueAtOnceTicksInsideSubscribeAndLaterTicksWaitAFrameEach)
{
    std::vector<long> ticks;
    auto subscription = FrameObservable::Timer(0.0f, 0.1f).Subscribe([&](long tick) { ticks.push_back(tick); });
    EXPECT_EQ(ticks, (std::vector<long>{0}));
    // One long frame covers three periods: the ticks catch up one per frame, then keep the schedule.
    Frames(1, 0.3);
    // Ticks 1, 2 and 3 fall due at 0.1, 0.2 and 0.3 s. The long frame delivers only tick 1, the
    // first two short ones deliver ticks 2 and 3, and the last adds nothing because tick 4 is not
    // due until 0.4 s.
    Frames(3, 0.01);
    EXPECT_EQ(ticks, (std::vector<long>{0, 1, 2, 3}));
}

TEST_F(FrameObservableTest, ARoutineStartsInsideSubscribeAndStopsWhenDisposed)
{
    std::vector<int> values;
    bool ended = false;
    auto routine = FrameObservable::FromRoutine<int>([&](Observer<int>& observer, CancellationToken) -> Task<> {
        EndMark mark{ended};
        // The loop has no exit of its own, so only disposing the subscription can stop it.
        for (int step = 0;; ++step) {
            observer.OnNext(step);
            co_await NextFrame();  // ends through the ambient token of the subscription
        }
    });
    auto subscription = routine.Subscribe([&](int v) { values.push_back(v); });
    // The body runs up to its first await inside Subscribe, so step 0 is there before a frame has
    // passed.
    EXPECT_EQ(values, (std::vector<int>{0}));
    Frames(2);
    subscription.Dispose();
    // A routine still running would add step 3 in this frame.
    Frames(1);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
    // The mark's destructor has run, so the coroutine was destroyed and not just left suspended.
    EXPECT_TRUE(ended);
}

TEST_F(FrameObservableTest, ARoutinesFailureGoesToItsObservers)
{
    auto routine = FrameObservable::FromRoutine<int>([](Observer<int>&, CancellationToken token) -> Task<> {
        // Waiting first moves the failure out of Subscribe and into a later frame, where no caller
        // is left to catch it. It has to arrive through the error handler.
        co_await NextFrame(token);
        throw std::runtime_error("broken");
    });
    bool failed = false;
    auto subscription = routine.Subscribe([](int) {}, [&](std::exception_ptr) { failed = true; });
    Frames(1);
    EXPECT_TRUE(failed);
}

TEST_F(FrameObservableTest, APublishedRoutineRunsOncePerConnectionForEveryObserver)
{
    int runs = 0;
    auto countdown = FrameObservable::FromRoutine<int>([&](Observer<int>& observer, CancellationToken token) -> Task<> {
        ++runs;
        // Connect itself yields 2, the first frame yields 1, and the second yields 0 and
        // completes.
        for (int left = 2; left > 0; --left) {
            observer.OnNext(left);
            co_await NextFrame(token);
        }
        observer.OnNext(0);
        observer.OnCompleted();
    }).Publish();
    std::vector<int> all;
    std::vector<int> timeUp;
    bool completed = false;
    auto a = countdown.Subscribe([&](int v) { all.push_back(v); }, [&] { completed = true; });
    // A second chain on the same published stream picks out the end of the countdown: 2 and 1 are
    // filtered out, and First completes on 0.
    auto b = countdown.AsObservable().Where([](int v) { return v <= 0; }).First().Subscribe([&](int v) {
        timeUp.push_back(v);
    });
    // Observers alone do not start a published routine, so a frame passes and nothing is logged.
    Frames(1);
    EXPECT_TRUE(all.empty());
    auto connection = countdown.Connect();
    EXPECT_EQ(all, (std::vector<int>{2}));
    // Two frames finish the countdown; the third shows that nothing follows.
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(all, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(timeUp, (std::vector<int>{0}));
    EXPECT_TRUE(completed);
    // Nobody disposed the connection: the routine's completion ended it.
    EXPECT_FALSE(countdown.IsConnected());
}
