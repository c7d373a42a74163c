/*
 * Keeps a Box2D world in step with the scene's Transforms. A fixed step first pushes poses that
 * game code changed into the bodies, then lets Box2D advance, then writes the results back; each
 * body remembers the pose last exchanged, so its own write is not mistaken for a move by the game.
 * Components register through Enable and Attach, and a collider with no usable Rigidbody2D above
 * it gets a static body of its own. Queries run the same sync before they look, so they see moves
 * made since the last step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Box2DConversions.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace brindo {

using physics::FromBox2D;
using physics::ToBox2D;
using physics::ToDegrees;
using physics::ToRadians;

namespace {

PhysicsWorld* g_current = nullptr;

// Boxes never get thinner than this, so a shape scaled to zero stays valid for Box2D.
constexpr float MinimumHalfExtent = 0.001f;

struct Pose {
    Vector2 position;
    float rotation = 0;
};

Pose PoseOf(const Transform& transform) { return {transform.position().Xy(), transform.rotation()}; }

// A fixture names its collider by generational id, never by pointer: a
// stale fixture resolves to null instead of a destroyed component.
static_assert(sizeof(std::uintptr_t) >= 8, "collider ids need 64-bit user data");

// The slot fills the upper 32 bits and the generation the lower: slot 3, generation 7 gives
// 0x0000000300000007. ColliderOf splits the number the same way, so the two must change together.
std::uintptr_t IdOf(const Object& object)
{
    return (static_cast<std::uintptr_t>(object.Slot()) << 32) | object.Generation();
}

Collider2D* ColliderOf(b2Fixture& fixture)
{
    const std::uintptr_t id = fixture.GetUserData().pointer;
    Object* object = Object::Find(static_cast<std::uint32_t>(id >> 32), static_cast<std::uint32_t>(id & 0xffffffffu));
    return dynamic_cast<Collider2D*>(object);
}

// Moves a body to its Transform when game code moved the Transform since
// the body last wrote or read it.
void FollowTransform(b2Body& body, Pose pose, Vector2& syncedPosition, float& syncedRotation)
{
    // The exact comparison works because the synced values are copies of what the Transform itself
    // returned, so an untouched Transform compares equal.
    if (pose.position == syncedPosition && pose.rotation == syncedRotation) return;
    body.SetTransform(ToBox2D(pose.position), ToRadians(pose.rotation));
    // SetTransform does not wake a sleeping body; without this, a body moved into mid-air would
    // hang there.
    body.SetAwake(true);
    syncedPosition = pose.position;
    syncedRotation = pose.rotation;
}

class NearestRay final : public b2RayCastCallback {
public:
    // Box2D reports fixtures in no fixed order, but the returned fraction becomes the ray's new
    // end. After a report at 0.8, a fixture at 0.9 is no longer reported and one at 0.3 still is,
    // so overwriting without a comparison leaves the nearest hit.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override
    {
        hit = fixture;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;  // clip the ray: later reports are nearer
    }

    b2Fixture* hit = nullptr;
    b2Vec2 hitPoint;
    b2Vec2 hitNormal;
    float hitFraction = 1;
};

class PointQuery final : public b2QueryCallback {
public:
    explicit PointQuery(b2Vec2 point) : _point(point) {}

    bool ReportFixture(b2Fixture* fixture) override
    {
        // The world query matches bounding boxes only, so the exact shape is tested here. True
        // continues the search and false ends it: with overlapping colliders, whichever is
        // reported first wins.
        if (!fixture->TestPoint(_point)) return true;
        hit = fixture;
        return false;
    }

    b2Fixture* hit = nullptr;

private:
    b2Vec2 _point;
};

} // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings, Engine& engine)
    : _settings(settings), _engine(engine), _world(std::make_unique<b2World>(ToBox2D(settings.gravity)))
{
    _engine.AddSystem(*this);
    // Worlds nest: the newest becomes current, and its destructor hands the place back to the one
    // before it.
    _previous = g_current;
    g_current = this;
}

PhysicsWorld::~PhysicsWorld()
{
    _engine.RemoveSystem(*this);
    // Box2D frees every body with the world; the components only forget theirs.
    for (Rigidbody2D* body : _bodies) {
        // Rigidbody2D tests _world before it calls in from OnDisable, OnDestroy or its destructor,
        // so a component that outlives this world no longer reaches it.
        body->_world = nullptr;
        body->_body = nullptr;
    }
    for (Collider2D* collider : _colliders) {
        collider->_world = nullptr;
        collider->_fixture = nullptr;
        collider->_ownBody = nullptr;
        collider->_rigidbody = nullptr;
    }
    if (g_current == this) g_current = _previous;
}

PhysicsWorld& PhysicsWorld::Current()
{
    assert(g_current != nullptr && "no physics world: create a PhysicsWorld after the Engine");
    return *g_current;
}

bool PhysicsWorld::HasCurrent() { return g_current != nullptr; }

Vector2 PhysicsWorld::gravity() const { return FromBox2D(_world->GetGravity()); }

void PhysicsWorld::SetGravity(Vector2 gravity) { _world->SetGravity(ToBox2D(gravity)); }

int PhysicsWorld::BodyCount() const { return _world->GetBodyCount(); }

void PhysicsWorld::OnFrame(FramePhase phase)
{
    if (phase == FramePhase::FixedUpdate) Simulate(_engine.time().fixedDeltaTime);
}

void PhysicsWorld::Simulate(float seconds)
{
    // Must come before the step: WriteToTransforms would otherwise overwrite a move made by game
    // code with the body's old pose.
    SyncFromTransforms();
    _world->Step(seconds, _settings.velocityIterations, _settings.positionIterations);
    WriteToTransforms();
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance)
{
    const Vector2 unit = direction.Normalized();
    // Box2D does not report a shape that contains the ray's start, so that case is answered first.
    // OverlapPoint also syncs the Transforms, which the ray cast below relies on.
    if (Collider2D* inside = OverlapPoint(origin)) return {inside, origin, -unit, 0};
    const float length = std::min(distance, Physics2D::MaxRayDistance);
    // Written as a negated test so that a NaN distance is turned away together with zero and
    // negative ones; Box2D needs a ray of some length.
    if (unit == Vector2::Zero() || !(length > 0)) return {};
    NearestRay nearest;
    _world->RayCast(&nearest, ToBox2D(origin), ToBox2D(origin + unit * length));
    if (nearest.hit == nullptr) return {};
    // The fraction is relative to the clamped ray: 0.25 on a ray of length 8 is a distance of 2.
    return {ColliderOf(*nearest.hit), FromBox2D(nearest.hitPoint), FromBox2D(nearest.hitNormal),
            nearest.hitFraction * length};
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point)
{
    SyncFromTransforms();
    PointQuery query(ToBox2D(point));
    b2AABB box;
    // QueryAABB needs an area, so the point is widened by a tiny margin. The box only picks
    // candidates; PointQuery decides with the exact point.
    box.lowerBound = ToBox2D(point) - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = ToBox2D(point) + b2Vec2(b2_linearSlop, b2_linearSlop);
    _world->QueryAABB(&query, box);
    return query.hit != nullptr ? ColliderOf(*query.hit) : nullptr;
}

void PhysicsWorld::Enable(Rigidbody2D& body)
{
    // Disabling keeps the b2Body with its fixtures, so enabling again only switches it back on.
    if (body._body != nullptr) {
        body._body->SetEnabled(true);
        return;
    }
    _bodies.push_back(&body);
    CreateBody(body);
    // Colliders that were enabled before this body (on its object or its
    // children) were static until now: they join it.
    for (Collider2D* collider : _colliders) {
        if (collider->_rigidbody == &body) continue;
        // A collider that sits under a nearer Rigidbody2D stays with that one. CreateBody has to
        // run before this loop, because BuildFixture ignores a Rigidbody2D whose _body is still
        // null.
        if (collider->gameObject().GetComponentInParent<Rigidbody2D>() != &body) continue;
        DestroyFixture(*collider);
        BuildFixture(*collider);
    }
}

void PhysicsWorld::Disable(Rigidbody2D& body)
{
    if (body._body != nullptr) body._body->SetEnabled(false);
}

void PhysicsWorld::Remove(Rigidbody2D& body, bool reattachColliders)
{
    std::erase(_bodies, &body);
    body._world = nullptr;
    if (body._body == nullptr) return;
    // Rebuilding waits until the body is gone and _body is null. BuildFixture may still find this
    // component among the parents, and would otherwise put the new fixture on the body about to be
    // destroyed; with null it falls back to a static body.
    std::vector<Collider2D*> orphans;
    for (Collider2D* collider : _colliders) {
        if (collider->_rigidbody != &body) continue;
        collider->_fixture = nullptr;  // destroyed with the body
        collider->_rigidbody = nullptr;
        orphans.push_back(collider);
    }
    _world->DestroyBody(body._body);
    body._body = nullptr;
    if (!reattachColliders) return;
    for (Collider2D* collider : orphans) BuildFixture(*collider);
}

void PhysicsWorld::Attach(Collider2D& collider)
{
    // Attach may be called repeatedly: the collider is listed once, while its fixture is rebuilt
    // each time.
    if (collider._world == nullptr) {
        collider._world = this;
        _colliders.push_back(&collider);
    }
    DestroyFixture(collider);
    BuildFixture(collider);
}

void PhysicsWorld::Detach(Collider2D& collider)
{
    DestroyFixture(collider);
    std::erase(_colliders, &collider);
    collider._world = nullptr;
}

void PhysicsWorld::CreateBody(Rigidbody2D& body)
{
    const Pose pose = PoseOf(body.transform());
    b2BodyDef definition;
    definition.type = ToBox2D(body._bodyType);
    definition.position = ToBox2D(pose.position);
    definition.angle = ToRadians(pose.rotation);
    definition.linearVelocity = ToBox2D(body._velocity);
    definition.angularVelocity = ToRadians(body._angularVelocity);
    definition.linearDamping = body._drag;
    definition.angularDamping = body._angularDrag;
    definition.gravityScale = body._gravityScale;
    body._body = _world->CreateBody(&definition);
    // Recording the starting pose keeps the next sync from treating the new body as moved.
    body._syncedPosition = pose.position;
    body._syncedRotation = pose.rotation;
    body.ApplyMass();
}

void PhysicsWorld::BuildFixture(Collider2D& collider)
{
    if (!collider.isActiveAndEnabled()) return;
    Rigidbody2D* rigidbody = collider.gameObject().GetComponentInParent<Rigidbody2D>();
    // A Rigidbody2D that has no body yet counts as absent; Enable moves the collider over once the
    // body exists.
    if (rigidbody != nullptr && rigidbody->_body == nullptr) rigidbody = nullptr;
    b2Body* body = nullptr;
    Pose bodyPose;
    if (rigidbody != nullptr) {
        body = rigidbody->_body;
        bodyPose = PoseOf(rigidbody->transform());
    } else {
        bodyPose = PoseOf(collider.transform());
        b2BodyDef definition;
        definition.position = ToBox2D(bodyPose.position);
        definition.angle = ToRadians(bodyPose.rotation);
        // A b2BodyDef is static by default, so this body moves only when FollowTransform places
        // it.
        body = collider._ownBody = _world->CreateBody(&definition);
        collider._syncedPosition = bodyPose.position;
        collider._syncedRotation = bodyPose.rotation;
    }
    const Collider2D::Placement placement = collider.PlacementOn(bodyPose.position, bodyPose.rotation);
    const Collider2D::Shape shape = collider.LocalShape();
    // The shape's offset is scaled, then rotated, then shifted. Offset (1, 0) with scale (2, 1)
    // and angle 180 becomes (2, 0), then (-2, 0); a placement center of (5, 3) makes it (3, 3).
    const Vector2 center = placement.center + physics::Rotate(shape.center * placement.scale, placement.angle);

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (shape.kind == Collider2D::Shape::Kind::Circle) {
        circle.m_p = ToBox2D(center);
        // A Box2D circle cannot become an ellipse, so the larger absolute scale wins: radius 0.5
        // at scale (2, -3) gives 1.5.
        circle.m_radius = shape.radius * std::max(std::fabs(placement.scale.x), std::fabs(placement.scale.y));
        definition.shape = &circle;
    } else {
        // SetAsBox takes half sizes, and a mirrored object has a negative scale: width 1 at scale
        // -2 gives a half width of 1, and width 0 gives 0.001.
        const float halfWidth = std::max(std::fabs(shape.size.x * placement.scale.x) / 2, MinimumHalfExtent);
        const float halfHeight = std::max(std::fabs(shape.size.y * placement.scale.y) / 2, MinimumHalfExtent);
        box.SetAsBox(halfWidth, halfHeight, ToBox2D(center), ToRadians(placement.angle));
        definition.shape = &box;
    }
    definition.friction = collider._friction;
    definition.restitution = collider._bounciness;
    // Equal density makes each shape count by its area; ApplyMass then scales the total to the
    // mass the body was given.
    definition.density = 1;
    definition.userData.pointer = IdOf(collider);
    collider._fixture = body->CreateFixture(&definition);
    collider._rigidbody = rigidbody;
    // SyncFromTransforms compares against this placement to decide whether the fixture is out of
    // date.
    collider._placement = placement;
    // Adding a fixture makes Box2D recompute the mass from density, so the given mass has to be
    // set again.
    if (rigidbody != nullptr) rigidbody->ApplyMass();
}

void PhysicsWorld::DestroyFixture(Collider2D& collider)
{
    // The fixture goes before its own body, since destroying a body frees its fixtures and would
    // leave this pointer dangling.
    if (collider._fixture != nullptr) collider._fixture->GetBody()->DestroyFixture(collider._fixture);
    collider._fixture = nullptr;
    if (collider._ownBody != nullptr) _world->DestroyBody(collider._ownBody);
    collider._ownBody = nullptr;
    // Losing a shape changes the computed mass too, so it is restored before the link to the body
    // is dropped.
    if (collider._rigidbody != nullptr) collider._rigidbody->ApplyMass();
    collider._rigidbody = nullptr;
}

void PhysicsWorld::SyncFromTransforms()
{
    // No null check is needed on _body: Enable lists a body and creates its b2Body together, and
    // Remove drops both. A disabled body is skipped, but its synced pose stays old, so a move made
    // meanwhile is picked up after it is enabled.
    for (Rigidbody2D* body : _bodies) {
        if (body->_body->IsEnabled()) {
            FollowTransform(*body->_body, PoseOf(body->transform()), body->_syncedPosition, body->_syncedRotation);
        }
    }
    // Each object's pose is read once: a collider on its own body, or on its body's object, shares it.
    for (Collider2D* collider : _colliders) {
        if (collider->_fixture == nullptr) continue;
        const Pose own = PoseOf(collider->transform());
        Pose bodyPose = own;
        if (collider->_ownBody != nullptr) {
            FollowTransform(*collider->_ownBody, own, collider->_syncedPosition, collider->_syncedRotation);
        } else if (&collider->_rigidbody->transform() != &collider->transform()) {
            bodyPose = PoseOf(collider->_rigidbody->transform());
        }
        // A child moved on its body, or a scale tween: the shape is rebuilt.
        const Collider2D::Placement placement =
            collider->PlacementAt(own.position, own.rotation, bodyPose.position, bodyPose.rotation);
        // A tolerance is used because a child's pose relative to a moving body varies by rounding,
        // and each mismatch costs a rebuild. Rebuilding leaves _colliders itself unchanged, so the
        // loop stays valid.
        if (!placement.IsNear(collider->_placement)) {
            DestroyFixture(*collider);
            BuildFixture(*collider);
        }
    }
}

void PhysicsWorld::WriteToTransforms()
{
    for (Rigidbody2D* body : _bodies) {
        b2Body& simulated = *body->_body;
        if (!simulated.IsEnabled() || simulated.GetType() == b2_staticBody) continue;
        Transform& transform = body->transform();
        // Box2D knows only x and y, so the Transform's own z is carried over.
        const float depth = transform.position().z;
        transform.SetPosition({simulated.GetPosition().x, simulated.GetPosition().y, depth});
        transform.SetRotation(ToDegrees(simulated.GetAngle()));
        // The pose is read back from the Transform instead of reusing the body's values:
        // FollowTransform compares exactly, and any rounding on the way through would look like a
        // move by game code, teleporting and waking the body.
        const Pose written = PoseOf(transform);
        body->_syncedPosition = written.position;
        body->_syncedRotation = written.rotation;
    }
}

} // namespace brindo
