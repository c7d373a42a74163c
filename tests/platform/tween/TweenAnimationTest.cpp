/*
 * Drives the tween animation component on a single object through an engine stepped in quarter
 * seconds. Each test adds an animation, sets its public fields before the first frame, and then
 * reads the transform or colour after a known number of frames. Completions of all animations in a
 * test go to one shared counter.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/IColorTweenTarget.h"
#include "platform/tween/TweenAnimation.h"

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

constexpr double FRAME = 0.25;

// Colour target that simply stores what it is given, so a test can read the tweened colour back.
class Tinted final : public Component, public IColorTweenTarget {
public:
    [[nodiscard]] Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color next) override { color = next; }
    Color color{0.5f, 0.25f, 1, 1};
};

class TweenAnimationTest : public EngineTest {
protected:
    // Linear easing makes the value after each frame easy to work out. The caller sets the end
    // value, and any id or auto-play, on the returned reference before stepping a frame.
    TweenAnimation& Animate(TweenAnimationType type)
    {
        auto& animation = object.AddComponent<TweenAnimation>();
        animation.animationType = type;
        animation.easeType = Ease::Linear;
        animation.onComplete = [this] { ++completed; };
        return animation;
    }

    GameObject& object = GameObject::Create("animated");
    Transform& transform = object.transform();
    int completed = 0;
};

} // namespace

TEST_F(TweenAnimationTest, AnAutoPlayedAnimationRunsWhenItStartsAndReportsCompletion)
{
    Animate(TweenAnimationType::Move).endValueV3 = {10, 0, 0};
    // The first frame only starts the animation; the value moves from the second on, so the full
    // second takes five frames.
    Frames(1, FRAME);
    EXPECT_EQ(transform.position().x, 0);
    Frames(4, FRAME);
    EXPECT_EQ(transform.position().x, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenAnimationTest, ControlsPlayRewindRestartAndRewindSmoothly)
{
    TweenAnimation& animation = Animate(TweenAnimationType::Scale);
    animation.autoPlay = false;
    animation.endValueV3 = {2, 2, 2};
    Frames(2, FRAME);
    EXPECT_EQ(transform.localScale().x, 1) << "without auto-play the animation waits";

    animation.DOPlay();
    Frames(2, FRAME);
    EXPECT_EQ(transform.localScale().x, 1.5f);
    animation.DORewind();
    Frames(1, FRAME);
    EXPECT_EQ(transform.localScale().x, 1);

    animation.DORestart();
    Frames(4, FRAME);
    EXPECT_EQ(transform.localScale().x, 2);
    EXPECT_EQ(completed, 1);

    // Runs back at the forward pace: two frames take the scale from 2 to 1.5, two more to 1.
    animation.DOSmoothRewind();
    Frames(2, FRAME);
    EXPECT_EQ(transform.localScale().x, 1.5f);
    Frames(2, FRAME);
    EXPECT_EQ(transform.localScale().x, 1);
    EXPECT_EQ(completed, 1) << "arriving back at the start is no completion";
}

TEST_F(TweenAnimationTest, RestartByIdRestartsOnlyTheAnimationsWithThatId)
{
    TweenAnimation& show = Animate(TweenAnimationType::LocalMove);
    show.id = "show";
    show.endValueV3 = {10, 0, 0};
    TweenAnimation& hide = Animate(TweenAnimationType::Scale);
    hide.id = "hide";
    show.autoPlay = hide.autoPlay = false;
    Frames(1, FRAME);

    // Called on one animation, but it selects by id among those on the object; the untouched scale
    // shows that the other did not start.
    show.DORestartById("show");
    Frames(4, FRAME);
    EXPECT_EQ(transform.localPosition().x, 10);
    EXPECT_EQ(transform.localScale(), Vector3::One());
}

TEST_F(TweenAnimationTest, FadeAndColourDriveTheObjectsColourTarget)
{
    auto& tinted = object.AddComponent<Tinted>();
    Animate(TweenAnimationType::Fade).endValueFloat = 0;
    // One frame to start and two to play: alpha falls from 1 to 0.5 while the other channels stay.
    Frames(3, FRAME);
    EXPECT_EQ(tinted.color, (Color{0.5f, 0.25f, 1, 0.5f}));

    TweenAnimation& colour = Animate(TweenAnimationType::Color);
    colour.endValueColor = {1, 1, 1, 0};
    // Completes before any frame has started this animation, so the end colour must be applied at
    // once.
    colour.DOComplete();
    EXPECT_EQ(tinted.color, (Color{1, 1, 1, 0}));
}

TEST_F(TweenAnimationTest, AnAutoKilledAnimationIsGoneOnceItCompletes)
{
    TweenAnimation& animation = Animate(TweenAnimationType::Rotate);
    animation.autoKill = true;
    animation.endValueFloat = 90;
    // One frame to start, four to play and one spare. The restart afterwards finds no tween and
    // leaves the rotation alone.
    Frames(6, FRAME);
    EXPECT_EQ(transform.rotation(), 90);
    animation.DORestart();
    Frames(2, FRAME);
    EXPECT_EQ(transform.rotation(), 90);
    EXPECT_EQ(animation.GetTween(), nullptr);
}
