/*
 * Exercises the tween core: timing, loops, delays, control calls, awaiting and lifetime. Most
 * tests tween one float in the fixture through a getter and a setter, step the engine in quarter
 * seconds and compare the float with values worked out by hand. Handles are used where a tween may
 * be gone by the time it is looked at, since they then test false.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/TransformTweens.h"

#include <functional>
#include <string>
#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// Exact in binary, so sums of frames and the linear values can be compared with plain equality.
constexpr double FRAME = 0.25;

class TweenTest : public EngineTest {
protected:
    // A linear tween of `value`.
    Tween& Value(float endValue, float duration)
    {
        // Both lambdas reach the fixture's own float, so a test can change it between frames and
        // see whether the tween reads or overwrites it.
        return DOTween::To([this] { return value; }, [this](float next) { value = next; }, endValue, duration)
            .SetEase(Ease::Linear);
    }

    // The value after each of `count` frames.
    std::vector<float> Sample(int count)
    {
        std::vector<float> values;
        for (int i = 0; i < count; ++i) {
            Frames(1, FRAME);
            values.push_back(value);
        }
        return values;
    }

    float value = 0;
    int completed = 0;
};

} // namespace

TEST_F(TweenTest, ATweenReachesItsEndValueAndCompletesOnce)
{
    Handle<Tween> tween = Value(10, 1).OnComplete([this] { ++completed; });
    EXPECT_EQ(Sample(4), (std::vector<float>{2.5f, 5, 7.5f, 10}));
    EXPECT_EQ(completed, 1);
    Frames(3, FRAME);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween) << "a completed tween is killed and swept";
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenTheDelayEnds)
{
    // The delay covers two frames. The start is read only when it ends, so the tween runs from 6
    // to 10 and stands at 8 halfway.
    Value(10, 1).SetDelay(0.5f);
    Frames(1, FRAME);
    EXPECT_EQ(value, 0);
    value = 6;
    Frames(1, FRAME);
    EXPECT_EQ(value, 6);
    Frames(2, FRAME);
    EXPECT_EQ(value, 8);
}

TEST_F(TweenTest, LoopsRestartFromTheStartOrGoBackAndForth)
{
    struct Case {
        LoopType type;
        std::vector<float> values;
    };
    // At the end of the first loop Restart already shows the next loop's start, 0, while Yoyo
    // shows the turning point, 10. Only the last loop ends on its own final value.
    const std::vector<Case> cases = {
        {LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}},
        {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}},
    };
    for (const Case& loop : cases) {
        // The earlier case leaves its end value here, and a tween takes its start from it.
        value = 0;
        completed = 0;
        Value(10, 1).SetLoops(2, loop.type).OnComplete([this] { ++completed; });
        // Seven of eight frames, so a completion reported at the loop boundary would be caught.
        std::vector<float> values = Sample(7);
        EXPECT_EQ(completed, 0);
        values.push_back(Sample(1).front());
        EXPECT_EQ(values, loop.values) << "loop type " << static_cast<int>(loop.type);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled)
{
    Handle<Tween> tween = Value(10, 1).SetLoops(Tween::INFINITE_LOOPS, LoopType::Yoyo);
    // 401 frames are 100.25 seconds: 100 whole loops, an even number, then a quarter of a forward
    // loop, 2.5.
    Frames(401, FRAME);
    EXPECT_EQ(value, 2.5f);
    tween->Complete();
    ASSERT_TRUE(tween);
    EXPECT_TRUE(tween->IsPlaying()) << "an endless tween cannot complete";
    tween->Kill();
    Frames(2, FRAME);
    EXPECT_EQ(value, 2.5f);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, ARelativeTweenEndsAtItsStartPlusTheOffset)
{
    value = 5;
    Value(10, 1).SetRelative();
    Frames(4, FRAME);
    EXPECT_EQ(value, 15);
}

TEST_F(TweenTest, AnUnscaledTweenRunsWhileGameTimeIsFrozen)
{
    float scaled = 0;
    DOTween::To([&scaled] { return scaled; }, [&scaled](float next) { scaled = next; }, 10.0f, 1);
    Value(10, 1).SetUpdate(TweenTime::Unscaled);
    // One second of frames moves game time by only 0.00001 s, so the scaled tween barely leaves 0
    // while the unscaled one finishes.
    Time::SetTimeScale(0.00001f);
    Frames(4, FRAME);
    EXPECT_EQ(value, 10);
    EXPECT_LT(scaled, 0.001f);
}

TEST_F(TweenTest, KillStopsWhereTheTweenIsAndCompleteJumpsToTheEnd)
{
    Tween& killed = Value(10, 1).OnComplete([this] { ++completed; });
    Frames(2, FRAME);
    killed.Kill();
    Frames(4, FRAME);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completed, 0);

    // Starts from 5, where the killed tween left the value. The two Complete calls come without a
    // frame between them, and the callback must run just once.
    Tween& finished = Value(0, 1).OnComplete([this] { ++completed; });
    Frames(1, FRAME);
    finished.Complete();
    finished.Complete();
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillAndCompleteByTargetTouchOnlyThatTargetsTweens)
{
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b").transform();
    DOMoveX(a, 10, 1).SetEase(Ease::Linear);
    DOScale(a, 2, 1);
    DOMoveX(b, 10, 1);
    Frames(1, FRAME);

    // The calls return how many tweens they touched: the move and the scale of the first object,
    // then the single move of the other, then none for an object without tweens.
    EXPECT_EQ(DOTween::Kill(a), 2);
    EXPECT_EQ(DOTween::Complete(b), 1);
    EXPECT_EQ(DOTween::Kill(GameObject::Create("idle").transform()), 0);
    Frames(2, FRAME);
    EXPECT_EQ(a.position().x, 2.5f);
    EXPECT_EQ(b.position().x, 10);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_FALSE(DOTween::IsTweening(b));
}

TEST_F(TweenTest, AnAwaitedTweenCompletesOrEndsAsCancelled)
{
    // Two separate ways to cancel: one token is passed to the await itself, the other is the
    // ambient token of the awaiting routine.
    struct Stops {
        CancellationTokenSource token;
        CancellationTokenSource owner;
    };
    struct Case {
        std::string name;
        std::function<void(Tween&, Stops&, GameObject&)> interrupt;
        std::string outcome;
    };
    // In the second case auto-kill is off, so the tween outlives its completion and is killed by
    // its own callback; the await must still count as completed. Each later case stops the tween
    // or the await before the end.
    const std::vector<Case> cases = {
        {"left alone", [](Tween&, Stops&, GameObject&) {}, "completed"},
        {"killed by its completion callback",
         [](Tween& tween, Stops&, GameObject&) { tween.SetAutoKill(false).OnComplete([&tween] { tween.Kill(); }); },
         "completed"},
        {"killed", [](Tween& tween, Stops&, GameObject&) { tween.Kill(); }, "cancelled"},
        {"token cancelled", [](Tween&, Stops& stops, GameObject&) { stops.token.Cancel(); }, "cancelled"},
        {"awaiting routine stopped", [](Tween&, Stops& stops, GameObject&) { stops.owner.Cancel(); }, "cancelled"},
        {"target destroyed", [](Tween&, Stops&, GameObject& target) { GameObject::Destroy(target); }, "cancelled"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        GameObject& target = GameObject::Create("target");
        Stops stops;
        int writes = 0;
        // The getter is constant and the setter only counts, because what matters is whether a
        // stopped tween still writes. Passing the target ties the tween to that object's life.
        Tween& tween = DOTween::To(
            target, [] { return 0.0f; }, [&writes](float) { ++writes; }, 1.0f, 1);
        Handle<Tween> handle = tween;
        std::string outcome = "running";
        // The coroutine uses the lambda's captures by reference, so the lambda and these locals
        // must outlive it. Seven frames, 1.75 seconds, follow within the same pass, enough for the
        // one-second tween to finish.
        auto body = [&]() -> Task<> {
            try {
                co_await tween.ToTask(stops.token.Token());
                outcome = "completed";
            } catch (const OperationCanceledException&) {
                outcome = "cancelled";
            }
        };
        body().WithAmbientToken(stops.owner.Token()).Forget();
        // One frame runs first, so the interruption hits a tween that is already under way.
        Frames(1, FRAME);
        each.interrupt(tween, stops, target);
        Frames(2, FRAME);
        const int writesAfterInterrupt = writes;
        Frames(4, FRAME);
        EXPECT_EQ(outcome, each.outcome);
        EXPECT_FALSE(handle);
        if (each.outcome == "cancelled") {
            EXPECT_EQ(writes, writesAfterInterrupt) << "a stopped tween writes nothing";
        }
    }
}

TEST_F(TweenTest, EachEngineRunsItsOwnTweensAndEndsThemWhenItShutsDown)
{
    Value(10, 1);
    float innerValue = 0;
    // Declared outside the block, like the outcome, because the routine resumes with its
    // cancellation while the nested engine is being destroyed at the closing brace.
    Tween* inner = nullptr;
    std::string outcome = "running";
    auto body = [&]() -> Task<> {
        try {
            co_await inner->ToTask();
            outcome = "completed";
        } catch (const OperationCanceledException&) {
            outcome = "cancelled";
        }
    };
    {
        Engine nested(MakeSettings());
        nested.scenes().Register("Nested", [] {});
        nested.scenes().LoadScene("Nested");
        nested.Step(0);
        inner = &DOTween::To([&innerValue] { return innerValue; }, [&innerValue](float next) { innerValue = next; },
                             1.0f, 1);
        body().Forget();
        nested.Step(FRAME);
        EXPECT_GT(innerValue, 0);
        EXPECT_EQ(value, 0) << "another engine's frame does not advance this engine's tweens";
    }
    EXPECT_EQ(outcome, "cancelled");
    // The outer tween still needs its full four frames: the nested engine neither advanced it nor
    // ended it on shutdown.
    Frames(4, FRAME);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringTheUpdate)
{
    float follower = 0;
    float victim = 0;
    Handle<Tween> doomed = DOTween::To([&victim] { return victim; }, [&victim](float next) { victim = next; }, 10.0f, 10);
    // Lasts exactly one frame, so its callback runs inside the first update, while the ten-second
    // tween is still active.
    Value(10, 0.25f).OnComplete([&] {
        doomed->Kill();
        DOTween::To([&follower] { return follower; }, [&follower](float next) { follower = next; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear);
    });
    Frames(1, FRAME);
    // Taken after the update, since the doomed tween may already have moved in it before it was
    // killed.
    const float victimWhenKilled = victim;
    EXPECT_EQ(follower, 0) << "a tween made during the update starts in the next frame";
    Frames(1, FRAME);
    // One frame is half of the new tween's 0.5 seconds.
    EXPECT_EQ(follower, 0.5f);
    EXPECT_EQ(victim, victimWhenKilled);
    EXPECT_FALSE(doomed);
}

TEST_F(TweenTest, AKeptTweenPlaysBackwardsRewindsAndRestarts)
{
    Handle<Tween> tween = Value(10, 1).SetAutoKill(false).OnComplete([this] { ++completed; });
    Frames(2, FRAME);
    tween->PlayBackwards();
    // From 5 the value steps back to 2.5 and 0, then stays there.
    EXPECT_EQ(Sample(3), (std::vector<float>{2.5f, 0, 0}));
    EXPECT_FALSE(tween->IsPlaying()) << "playing backwards pauses at the start";

    tween->Restart();
    Frames(4, FRAME);
    EXPECT_EQ(value, 10);
    // Still one: arriving back at the start did not call the completion callback.
    EXPECT_EQ(completed, 1);

    // Rewinding takes effect at once, without a frame, and playing on needs an explicit Play.
    tween->Rewind();
    EXPECT_EQ(value, 0);
    Frames(2, FRAME);
    EXPECT_EQ(value, 0) << "a rewound tween stays paused";
    tween->Play();
    Frames(4, FRAME);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(tween) << "a tween without auto-kill stays";
}
