/*
 * Ties a collider to the physics world: enabling attaches it, while disabling, destroying or
 * deleting it detaches it if _world is set. With _world null a setter just stores its value. The
 * placement functions express the object's transform in a body's frame, and IsNear compares two
 * such results.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/Box2DConversions.h"
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Transform.h"

#include <box2d/b2_fixture.h>

#include <cmath>

namespace brindo {

Collider2D::~Collider2D()
{
    if (_world != nullptr) _world->Detach(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::Current().Attach(*this); }

void Collider2D::OnDisable()
{
    if (_world != nullptr) _world->Detach(*this);
}

void Collider2D::OnDestroy()
{
    if (_world != nullptr) _world->Detach(*this);
}

void Collider2D::SetOffset(Vector2 offset)
{
    _offset = offset;
    Refresh();
}

void Collider2D::SetFriction(float friction)
{
    _friction = friction;
    Refresh();
}

void Collider2D::SetBounciness(float bounciness)
{
    _bounciness = bounciness;
    Refresh();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return _rigidbody; }

bool Collider2D::OverlapPoint(Vector2 point) const
{
    if (_world == nullptr) return false;
    // Transforms may have moved since the last step, so the world catches up before the fixture is
    // tested.
    _world->SyncFromTransforms();
    return _fixture != nullptr && _fixture->TestPoint(physics::ToBox2D(point));
}

Collider2D::Placement Collider2D::PlacementOn(Vector2 bodyPosition, float bodyRotation) const
{
    return PlacementAt(transform().position().Xy(), transform().rotation(), bodyPosition, bodyRotation);
}

Collider2D::Placement Collider2D::PlacementAt(Vector2 position, float rotation, Vector2 bodyPosition,
                                              float bodyRotation) const
{
    const Vector3 scale = transform().lossyScale();
    // Undoes the body's position, then its rotation. With both at 90 degrees, a collider at (3, 2)
    // on a body at (1, 2) gets centre (0, -2) and angle 0.
    return {.center = physics::Rotate(position - bodyPosition, -bodyRotation),
            .angle = rotation - bodyRotation,
            .scale = {scale.x, scale.y}};
}

bool Collider2D::Placement::IsNear(const Placement& other) const
{
    // One tolerance serves metres, degrees and scale factors. Angles are not wrapped, so 0 and 360
    // degrees count as different.
    constexpr float tolerance = 1e-4f;
    auto near = [](float a, float b) { return std::fabs(a - b) < tolerance; };
    return near(center.x, other.center.x) && near(center.y, other.center.y) && near(angle, other.angle) &&
           near(scale.x, other.scale.x) && near(scale.y, other.scale.y);
}

void Collider2D::Refresh()
{
    if (_world == nullptr) return;
    _world->DestroyFixture(*this);
    _world->BuildFixture(*this);
}

} // namespace brindo
