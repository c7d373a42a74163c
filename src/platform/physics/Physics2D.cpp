/*
 * Forwards each call unchanged to whichever PhysicsWorld is current at that moment; no world or
 * setting is kept here, so nothing needs updating when the current world changes.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace brindo {

Vector2 Physics2D::gravity() { return PhysicsWorld::Current().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance)
{
    return PhysicsWorld::Current().Raycast(origin, direction, distance);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) { return PhysicsWorld::Current().OverlapPoint(point); }

} // namespace brindo
