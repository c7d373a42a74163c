// Conversions between the engine's value types and Box2D's, for this
// folder's sources only (game code never includes Box2D).
#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

namespace brindo::physics {

inline b2Vec2 ToBox2D(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * Mathf::Deg2Rad; }
inline float ToDegrees(float radians) { return radians * Mathf::Rad2Deg; }

// Turns a vector counter-clockwise by `degrees`.
inline Vector2 Rotate(Vector2 v, float degrees) { return FromBox2D(b2Mul(b2Rot(ToRadians(degrees)), ToBox2D(v))); }

inline b2BodyType ToBox2D(RigidbodyType2D type)
{
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

} // namespace brindo::physics
