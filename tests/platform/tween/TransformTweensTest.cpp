/*
 * Checks the tweens that act on a transform: punches, moves and rotations. The punch curve is
 * first tested as a pure function of progress, then through an engine stepped in fixed frames,
 * where the transform is read after a known share of the duration.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/TransformTweens.h"

#include <vector>

using namespace brindo;
using brindo::testing::EngineTest;

namespace {

// A quarter second is exact in binary, so four frames add up to exactly one second.
constexpr double FRAME = 0.25;

class TransformTweensTest : public EngineTest {};

} // namespace

TEST(PunchTest, APunchSpringsOutSwingsBackAndComesToRest)
{
    struct Case {
        float elasticity;
        float progress;
        float expected;
    };
    // Expected values are factors of the punch: elasticity 0.5 at two thirds gives −0.25, so a
    // punch of {2, 4, 0} yields x −0.5 and y −1. With elasticity 0 there is no swing back.
    const std::vector<Case> cases = {
        {1, 0, 0}, {1, 1.0f / 6, 0.5f}, {1, 1.0f / 3, 1}, {1, 2.0f / 3, -0.5f}, {1, 1, 0},
        {0, 2.0f / 3, 0}, {0.5f, 2.0f / 3, -0.25f},
    };
    for (const Case& each : cases) {
        const Vector3 offset = PunchTweener::Offset({2, 4, 0}, 1, each.elasticity, each.progress);
        EXPECT_NEAR(offset.x, 2 * each.expected, 1e-5f) << "elasticity " << each.elasticity << " at " << each.progress;
        EXPECT_NEAR(offset.y, 4 * each.expected, 1e-5f);
    }
}

TEST_F(TransformTweensTest, APunchOfTheScalePlaysEitherWayAndEndsAtTheRestScale)
{
    // One swing: out to +punch in the first third, back past rest to −punch/2, then rest.
    struct Case {
        bool inverted;
        float afterFirstThird;
    };
    // The punch lasts three frames. Inverted, it runs from its end, so the first frame lands at
    // progress 2/3: 1 − 0.1 / 2 = 0.95.
    for (const Case each : {Case{false, 1.1f}, Case{true, 0.95f}}) {
        Transform& transform = GameObject::Create("popped").transform();
        Tween& punch = DOPunchScale(transform, {0.1f, 0.1f, 0}, 0.75f, 1, 1).SetEase(Ease::Linear);
        if (each.inverted) punch.SetInverted();
        Frames(1, FRAME);
        EXPECT_NEAR(transform.localScale().x, each.afterFirstThird, 1e-5f) << "inverted " << each.inverted;
        EXPECT_EQ(transform.localScale().z, 1);
        Frames(2, FRAME);
        EXPECT_EQ(transform.localScale(), Vector3::One());
    }
}

TEST_F(TransformTweensTest, MovesWorkInWorldOrLocalSpaceAndOnOneAxis)
{
    Transform& parent = GameObject::Create("parent").transform();
    parent.SetPosition({10, 0, 0});
    Transform& child = GameObject::Create("child", &parent).transform();
    Transform& other = GameObject::Create("other", &parent).transform();
    other.SetLocalPosition({3, 1, 0});
    // The target is in world space: under a parent at x 10, world x 20 is local x 10.
    DOMove(child, {20, 5, 0}, 1);
    DOLocalMoveY(other, 7, 1);
    Frames(4, FRAME);
    EXPECT_EQ(child.position(), (Vector3{20, 5, 0}));
    EXPECT_EQ(child.localPosition(), (Vector3{10, 5, 0}));
    EXPECT_EQ(other.localPosition(), (Vector3{3, 7, 0}));
}

TEST_F(TransformTweensTest, ARelativeEndlessRotationTurnsOnceEveryDuration)
{
    Transform& spinner = GameObject::Create("spinner").transform();
    // 360 degrees a second is 90 a frame. After five frames the turn is 450 degrees, which reads
    // as 90.
    DORotate(spinner, 360, 1).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::INFINITE_LOOPS);
    Frames(2, FRAME);
    EXPECT_EQ(spinner.rotation(), 180);
    Frames(3, FRAME);
    EXPECT_EQ(spinner.rotation(), 90);
}
