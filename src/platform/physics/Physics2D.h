// Physics2D: the queries and settings of the current PhysicsWorld, read
// the way game code reads them. Queries see colliders where their
// Transforms are now, also between simulation steps.
#pragma once

#include "platform/core/Math.h"

#include <limits>

namespace brindo {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    // Metres from the ray's origin to the point.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // Rays longer than this are cut to it (Box2D needs a finite segment).
    static constexpr float MaxRayDistance = 10000;

    [[nodiscard]] static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // The nearest collider along the ray; a collider containing the origin is
    // hit at distance 0 with the normal against the ray. A zero direction
    // finds the collider under the origin.
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity());
    // A collider that contains the point (what lies under a pointer), or null.
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point);
};

} // namespace brindo
