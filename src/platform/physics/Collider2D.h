// Collider2D: the base of the shapes that take part in the simulation
// and in the Physics2D queries. A collider belongs to the nearest
// Rigidbody2D on its object or its parents; without one it is a static
// collider (a wall, a touch area) that stays where its Transform puts it.
// It is part of the world only while it is enabled and its object is
// active. The object's scale scales the shape (a circle by the larger of
// x and y).
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

class b2Body;
class b2Fixture;

namespace brindo {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // The shape's centre in the object's local space.
    [[nodiscard]] Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    // Coulomb friction, usually 0..1.
    [[nodiscard]] float friction() const { return _friction; }
    void SetFriction(float friction);
    // Restitution: 0 keeps nothing of the speed at a contact, 1 bounces back fully.
    [[nodiscard]] float bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    // The body the collider is part of, or null for a static collider.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
    // Whether the point (world space) lies inside the shape; false while not in the world.
    [[nodiscard]] bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape in the object's local space, before scaling.
    struct Shape {
        enum class Kind { Circle, Box };
        Kind kind = Kind::Circle;
        Vector2 center;
        float radius = 0;
        Vector2 size;
    };
    [[nodiscard]] virtual Shape LocalShape() const = 0;
    // Rebuilds the shape after a setting changed.
    void Refresh();

private:
    friend class PhysicsWorld;

    // Where the collider's origin sits on a body: position and angle in the
    // body's frame, and the object's scale.
    struct Placement {
        Vector2 center;
        float angle = 0;
        Vector2 scale{1, 1};
        [[nodiscard]] bool IsNear(const Placement& other) const;
    };
    [[nodiscard]] Placement PlacementOn(Vector2 bodyPosition, float bodyRotation) const;
    // The same for the collider's object at `position` and `rotation` (its transform's, already read).
    [[nodiscard]] Placement PlacementAt(Vector2 position, float rotation, Vector2 bodyPosition, float bodyRotation) const;

    Vector2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0;
    PhysicsWorld* _world = nullptr;
    b2Fixture* _fixture = nullptr;
    Rigidbody2D* _rigidbody = nullptr;
    // The static body of a collider without a Rigidbody2D.
    b2Body* _ownBody = nullptr;
    Vector2 _syncedPosition;
    float _syncedRotation = 0;
    Placement _placement;
};

} // namespace brindo
