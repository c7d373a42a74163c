// Rigidbody2D: puts its GameObject under the physics simulation. The
// body follows the object's Transform when game code moves it, and moves
// the Transform when it is simulated (see PhysicsWorld). Colliders on this
// object and on its children (down to the next Rigidbody2D) form its shape.
// The body type can change at any time: a kinematic body ignores forces
// and gravity and moves only by the velocity it is given; a dynamic body
// answers to forces, gravity and contacts; a static body never moves.
// Settings may be changed before the body exists (an inactive object):
// they are kept and applied when it is created.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"

class b2Body;

namespace brindo {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: applied over the next simulation step (newtons).
// Impulse: an immediate change of momentum (newton-seconds).
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    [[nodiscard]] RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    [[nodiscard]] bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }

    // Metres per second, in world space.
    [[nodiscard]] Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Kilograms; the colliders' shapes give only the distribution.
    [[nodiscard]] float mass() const { return _mass; }
    void SetMass(float kilograms);
    [[nodiscard]] float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // Linear and angular damping (per second).
    [[nodiscard]] float drag() const { return _drag; }
    void SetDrag(float drag);
    [[nodiscard]] float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    // The body's world position and rotation (degrees) as last simulated.
    [[nodiscard]] Vector2 position() const;
    [[nodiscard]] float rotation() const;

    // Ignored unless the body is dynamic and simulated.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Newton-metres (Force) or newton-metre-seconds (Impulse), counter-clockwise.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Whether the body takes part in the simulation (its object is active).
    [[nodiscard]] bool simulated() const;
    [[nodiscard]] bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    // Called by the world whenever the body's fixtures or type change.
    void ApplyMass();

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Vector2 _velocity;
    float _angularVelocity = 0;
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    // The Transform pose last written to or read from the body.
    Vector2 _syncedPosition;
    float _syncedRotation = 0;
};

} // namespace brindo
