/*
 * Builds small scenes of boxes and circles, lets a 2D physics world act on them and checks what
 * bodies, colliders and ray or point queries report. The fixture creates the world before any
 * object, and the helpers never pass it on, so components and queries find it by themselves. Tests
 * move time forward through the engine's frames, or step the world directly where the arithmetic
 * must be exact. Results are then read back from the components and their transforms.
 */
#include "TestEngine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <optional>

using namespace brindo;
using brindo::testing::EngineTest;

class PhysicsWorldTest : public EngineTest {
protected:
    PhysicsWorldTest() { world.emplace(); }

    // The transform marks the centre of the box, so a height of 1 puts it half a unit under `top`:
    // for 0 the centre is at y = -0.5 and the box spans -1 to 0. Sideways it reaches from -10 to
    // 10.
    static BoxCollider2D& Floor(float top = 0)
    {
        auto& floor = GameObject::Create("floor").AddComponent<BoxCollider2D>();
        floor.transform().SetPosition({0, top - 0.5f});
        floor.SetSize({20, 1});
        return floor;
    }

    // The body keeps its default type, which falls under gravity, so tests that need a still die
    // must change the type or the gravity scale.
    static Rigidbody2D& Die(Vector2 at, float radius = 0.25f)
    {
        GameObject& die = GameObject::Create("die");
        die.transform().SetPosition(at);
        auto& body = die.AddComponent<Rigidbody2D>();
        die.AddComponent<CircleCollider2D>().SetRadius(radius);
        return body;
    }

    // Optional so that a test can end the world while its components live on.
    std::optional<PhysicsWorld> world;
};

TEST_F(PhysicsWorldTest, ADieDroppedOnTheFloorSettlesOnIt)
{
    Floor();
    Rigidbody2D& die = Die({0, 3});
    die.GetComponent<CircleCollider2D>()->SetBounciness(0.5f);
    engine.RunFor(4);
    EXPECT_LT(die.velocity().Magnitude(), 0.01f);
    // At rest the centre lies one radius, 0.25, above the floor's top at 0.
    EXPECT_NEAR(die.transform().position().y, 0.25f, 0.02f);
    EXPECT_EQ(die.transform().position().Xy(), die.position());
}

TEST_F(PhysicsWorldTest, AKinematicBodyIgnoresForcesAndGravityUntilItTurnsDynamic)
{
    Rigidbody2D& die = Die({1, 2});
    die.SetBodyType(RigidbodyType2D::Kinematic);
    for (int frame = 0; frame < 30; ++frame) {
        die.AddForce({500, 0});
        die.AddTorque(50);
        Frames(1);
    }
    EXPECT_EQ(die.transform().position().Xy(), (Vector2{1, 2}));
    EXPECT_EQ(die.velocity(), Vector2::Zero());

    // x must still be 1 after the fall: sideways force stored up during the kinematic frames would
    // push the die away now.
    die.SetBodyType(RigidbodyType2D::Dynamic);
    Frames(30);
    EXPECT_LT(die.velocity().y, -3.0f);
    EXPECT_LT(die.transform().position().y, 1.5f);
    EXPECT_FLOAT_EQ(die.transform().position().x, 1);
}

TEST_F(PhysicsWorldTest, AForceActsOverOneStepAndAnImpulseAtOnce)
{
    Rigidbody2D& die = Die({0, 0});
    die.SetGravityScale(0);
    die.SetMass(2);
    die.AddForce({10, 0});
    // A single step of known length makes the sum exact: 10 / 2 * 0.02 = 0.1.
    world->Simulate(0.02f);
    EXPECT_NEAR(die.velocity().x, 10 / 2.0f * 0.02f, 1e-5f);
    die.AddForce({4, 0}, ForceMode2D::Impulse);
    // No step has run since the impulse, so its 4 / 2 = 2 must already be in the velocity.
    EXPECT_NEAR(die.velocity().x, 0.1f + 4 / 2.0f, 1e-5f);
    world->Simulate(0.02f);
    // The earlier force is used up after its one step; were it still acting, this would read 2.2.
    EXPECT_NEAR(die.velocity().x, 2.1f, 1e-5f);
}

TEST_F(PhysicsWorldTest, DragSlowsADieDown)
{
    Rigidbody2D& die = Die({0, 0});
    die.SetGravityScale(0);
    die.SetDrag(3);
    die.SetVelocity({5, 0});
    engine.RunFor(2);
    EXPECT_LT(die.velocity().x, 0.05f);
    // Drag may only shrink the speed, not overshoot and turn it round. Smooth decay would leave 5
    // * e^-6, about 0.012.
    EXPECT_GT(die.velocity().x, 0);
}

TEST_F(PhysicsWorldTest, ARaycastHitsTheNearestCircle)
{
    // The nearest circle is created second, so neither the first nor the last one made is the
    // right answer by chance.
    for (float x : {6.0f, 2.0f, 4.0f}) Die({x, 0}).SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D& middle = *GameObject::Find("die")->GetComponent<Rigidbody2D>();
    ASSERT_FLOAT_EQ(middle.transform().position().x, 6);

    // The direction has length 3, yet the distance comes out in world units: 2 - 0.25 = 1.75.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {3, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.collider->transform().position().x, 2);
    EXPECT_EQ(hit.collider->attachedRigidbody()->transform().position().x, 2);
    EXPECT_NEAR(hit.point.x, 1.75f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    EXPECT_NEAR(hit.distance, 1.75f, 1e-4f);

    struct Case {
        Vector2 origin;
        Vector2 direction;
        float distance;
        std::optional<float> hitX;  // the x of the circle hit, if any
        // Measured to the circle's surface, so from x = 10 to the circle at 6 it is 4 - 0.25 =
        // 3.75; a start inside a circle gives 0.
        float hitDistance;
    };
    const Case cases[] = {
        {{0, 0}, {-1, 0}, 100, std::nullopt, 0},   // pointing away
        {{0, 0}, {1, 0}, 1.5f, std::nullopt, 0},   // too short
        {{10, 0}, {-1, 0}, 100, 6.0f, 3.75f},      // from the other side
        {{4.1f, 0}, {1, 0}, 100, 4.0f, 0},         // starts inside a circle
        {{2, 0.2f}, {0, 0}, 0, 2.0f, 0},           // a point query
        {{2, 5}, {0, 0}, 0, std::nullopt, 0},      // a point over nothing
        {{2, 5}, {0, -1}, 100, 2.0f, 4.75f},       // down onto the first circle
    };
    for (const Case& c : cases) {
        const RaycastHit2D result = Physics2D::Raycast(c.origin, c.direction, c.distance);
        ASSERT_EQ(static_cast<bool>(result), c.hitX.has_value()) << c.origin.x << "," << c.origin.y;
        if (!result) continue;
        EXPECT_FLOAT_EQ(result.collider->transform().position().x, *c.hitX);
        EXPECT_NEAR(result.distance, c.hitDistance, 1e-4f);
    }
}

// No frame runs in this test, so each query has to pick up the changes to transforms and active
// states by itself.
TEST_F(PhysicsWorldTest, QueriesSeeCollidersWhereTheirTransformsAreNow)
{
    GameObject& tray = GameObject::Create("tray");
    GameObject& area = GameObject::Create("area_3", &tray.transform());
    auto& box = area.AddComponent<BoxCollider2D>();
    box.SetSize({1, 2});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.9f}), &box);

    tray.transform().SetPosition({10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.9f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10.4f, 0.9f}), &box);

    // Three times the width makes the box reach from 8.5 to 11.5 around x = 10.
    area.transform().SetLocalScale({3, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0.9f}), &box);
    // The quarter turn swaps the sides: the box now spans 9 to 11 in x and -1.5 to 1.5 in y.
    tray.transform().SetRotation(90);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1.4f}), &box);
    EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0.9f}), nullptr);

    area.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1.4f}), nullptr);
    area.SetActive(true);
    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1.4f}), nullptr);
    box.SetEnabled(true);
    EXPECT_TRUE(box.OverlapPoint({10, 1.4f}));
}

TEST_F(PhysicsWorldTest, AFrozenTimeScaleStopsTheSimulation)
{
    Rigidbody2D& die = Die({0, 10});
    Frames(10);
    const Vector3 before = die.transform().position();
    Time::SetTimeScale(0.00001f);
    // At this scale 120 frames add up to some 0.00002 seconds of game time, and the exact
    // comparison allows no movement at all.
    Frames(120);
    EXPECT_EQ(die.transform().position(), before);
    Time::SetTimeScale(1);
    Frames(10);
    EXPECT_LT(die.transform().position().y, before.y);
}

TEST_F(PhysicsWorldTest, ATransformMovedByGameCodeMovesItsBody)
{
    Rigidbody2D& die = Die({0, 0});
    die.SetBodyType(RigidbodyType2D::Kinematic);
    die.SetVelocity({1, 0});
    Frames(60);
    EXPECT_NEAR(die.position().x, 1, 0.03f);

    die.transform().SetPosition({-5, 3, 2});
    Frames(3);
    // The velocity of 1 outlives the jump, so three frames add about 0.05 to the new x. The
    // tolerance covers physics steps that don't line up with frames.
    EXPECT_NEAR(die.position().x, -5 + 3 / 60.0f, 0.03f);
    EXPECT_FLOAT_EQ(die.position().y, 3);
    // Physics works in x and y only; writing a body's position back must leave the depth alone.
    EXPECT_FLOAT_EQ(die.transform().position().z, 2);
}

TEST_F(PhysicsWorldTest, DestroyingComponentsRemovesTheirBodies)
{
    Floor();
    Rigidbody2D& die = Die({0, 3});
    // Taken while the body still exists, because `die` must not be used after it is destroyed.
    GameObject& object = die.gameObject();
    ASSERT_EQ(world->BodyCount(), 2);

    // Without its body the die's circle stays behind as a static collider.
    GameObject::Destroy(die);
    Frames(30);
    auto& circle = *object.GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(object.transform().position().y, 3);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 3}));
    // Still two: the floor, and the static body that now carries the circle.
    EXPECT_EQ(world->BodyCount(), 2);

    GameObject::Destroy(object);
    Frames(1);
    EXPECT_EQ(world->BodyCount(), 1);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 3}));
}

TEST_F(PhysicsWorldTest, ABodyAddedAfterItsColliderTakesItOver)
{
    GameObject& object = GameObject::Create("die");
    auto& circle = object.AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle.attachedRigidbody(), nullptr);
    auto& body = object.AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle.attachedRigidbody(), &body);
    // The collider's own static body must give way to the new one; keeping both would count 2.
    EXPECT_EQ(world->BodyCount(), 1);

    // Deactivating and reactivating keeps the pair and the velocity settings.
    object.SetActive(false);
    EXPECT_FALSE(body.simulated());
    object.SetActive(true);
    EXPECT_EQ(circle.attachedRigidbody(), &body);
    EXPECT_TRUE(body.simulated());
}

TEST_F(PhysicsWorldTest, TheWorldMayGoBeforeItsComponents)
{
    Floor();
    Rigidbody2D& die = Die({0, 3});
    // From here on the components have no world to talk to, and calls on them must do without it.
    world.reset();
    die.SetVelocity({1, 1});
    die.AddForce({1, 1});
    EXPECT_FALSE(die.simulated());
    GameObject::Destroy(die.gameObject());
    Frames(1);
}
