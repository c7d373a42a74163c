/*
 * Checks the TweenExt helpers that control all animations of an object at once, and those that
 * count a number up or down in a text. The fixture puts several linear one-second moves on one
 * object, which stay still until a helper plays them. Time advances in quarter-second frames, so
 * elapsed times and texts can be worked out by counting frames.
 */
#include "platform/ui/UiFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"
#include "util/TweenExt.h"

#include <string>
#include <vector>

using namespace brindo;

namespace {

// A quarter is exact in binary, so sums of frames carry no rounding error, and four frames fill a
// one-second tween.
constexpr double FRAME = 0.25;

class TweenExtTest : public brindo::testing::UiTest {
protected:
    // A one-second linear move along x to `x`, waiting to be played.
    TweenAnimation& Move(float x, std::string id = {})
    {
        // Each call adds another component to the same object, which is how one object comes to
        // hold several animations.
        auto& animation = object.AddComponent<TweenAnimation>();
        animation.animationType = TweenAnimationType::LocalMove;
        animation.easeType = Ease::Linear;
        animation.autoPlay = false;
        animation.endValueV3 = {x, 0, 0};
        animation.id = std::move(id);
        return animation;
    }

    GameObject& object = GameObject::Create("Animated");
};

} // namespace

TEST_F(TweenExtTest, AllAnimationsOfAnObjectPlayRewindAndRestartTogether)
{
    TweenAnimation& first = Move(8, "pop");
    TweenAnimation& second = Move(4, "fade");
    // One frame passes before playing starts; the half second checked below is the two frames
    // after that.
    Frames(1, FRAME);

    TweenExt::DOPlayAll(object);
    Frames(2, FRAME);
    EXPECT_TRUE(first.GetTween()->IsPlaying());
    EXPECT_TRUE(second.GetTween()->IsPlaying());
    EXPECT_FLOAT_EQ(first.GetTween()->Elapsed(), 0.5f);

    // Rewinding also stops the tweens, besides putting them back to 0.
    TweenExt::DORewindAll(object);
    EXPECT_FALSE(first.GetTween()->IsPlaying());
    EXPECT_EQ(second.GetTween()->Elapsed(), 0);

    // The first tween is returned by default and the last on request; an object without animations
    // gives null.
    EXPECT_EQ(TweenExt::DORestartAll(object), first.GetTween());
    EXPECT_EQ(TweenExt::DORestartAll(object, DelayPolicy::Skip, ReturnedTween::Last), second.GetTween());
    EXPECT_EQ(TweenExt::DORestartAll(GameObject::Create("Still")), nullptr);
}

TEST_F(TweenExtTest, RestartingByIdRestartsOnlyTheAnimationsWithThatId)
{
    TweenAnimation& popA = Move(8, "pop");
    TweenAnimation& fade = Move(4, "fade");
    TweenAnimation& popB = Move(2, "pop");
    Frames(1, FRAME);
    TweenExt::DOPlayAll(object);
    Frames(3, FRAME);

    EXPECT_FLOAT_EQ(popA.GetTween()->Elapsed(), 0.75f);

    // Both pop animations start again from 0 and reach 0.25 a frame later, though fade lies
    // between them. Fade runs on from 0.75 to 1.0.
    TweenExt::DORestartAllByIdEx(object, "pop");
    Frames(1, FRAME);
    EXPECT_FLOAT_EQ(popA.GetTween()->Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(popB.GetTween()->Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(fade.GetTween()->Elapsed(), 1.0f);
    EXPECT_TRUE(popA.GetTween()->IsPlaying());
}

TEST_F(TweenExtTest, ANumberTextCountsThroughItsFormatOrConverter)
{
    // A tween first moves in the frame after the one it was made in.
    Text& score = UIFactory::CreateText("Score", canvas.transform(), "-");
    // With the linear ease each frame adds 2000 / 4 = 500; another curve would give uneven steps.
    TweenExt::DOTextInt(score, 0, 2000, 1, "{0} pts").SetEase(Ease::Linear);
    Text& time = UIFactory::CreateText("Time", canvas.transform(), "-");
    // The converter receives the unrounded float: after one frame the value is 7.5, which it turns
    // into 75.
    TweenExt::DOTextFloat(time, 10, 0, 1, [](float seconds) { return std::to_string(static_cast<int>(seconds * 10)); })
        .SetEase(Ease::Linear);

    std::vector<std::string> scores;
    std::vector<std::string> times;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1, FRAME);
        scores.push_back(score.text);
        times.push_back(time.text);
    }
    EXPECT_EQ(scores, (std::vector<std::string>{"500 pts", "1000 pts", "1500 pts", "2000 pts"}));
    EXPECT_EQ(times, (std::vector<std::string>{"75", "50", "25", "0"}));
}
