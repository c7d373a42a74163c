// PhysicsWorld: the 2D simulation behind Rigidbody2D and the colliders,
// on Box2D. Units: one world unit is one metre, masses are kilograms,
// forces newtons, angles on the scene side degrees about z (Box2D's
// radians stay inside this folder).
//
// The world is a frame system: it steps once per engine fixed step with
// Time::FixedDeltaTime, so it runs only when the engine runs a fixed step
// and the time scale slows it with the rest of the game. Around each step:
//   1. bodies whose Transform was moved by game code (a tween, a parent
//      placed on the tray) are teleported to it, and colliders whose
//      placement or scale changed are rebuilt;
//   2. Box2D steps;
//   3. dynamic and kinematic bodies write their position and rotation
//      back to their Transform.
// No game code runs inside Box2D: queries collect their results first and
// the world reports no contact callbacks.
//
// One world is current at a time (the program's, or a test's); create it
// after the Engine and destroy it before. Components reach it when they are
// enabled. Destroying the world first is safe: components lose their bodies.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Engine.h"

#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace brindo {

class Rigidbody2D;
class Collider2D;
struct RaycastHit2D;

struct PhysicsSettings {
    Vector2 gravity{0, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
};

class PhysicsWorld final : public FrameSystem {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {}, Engine& engine = Engine::Current());
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    [[nodiscard]] static PhysicsWorld& Current();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    // The nearest collider along the ray, or a hit at the origin (distance 0)
    // when the origin lies inside a collider. A zero direction or distance
    // asks only for the collider under the origin.
    [[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance);
    // A collider that contains the point, or null.
    [[nodiscard]] Collider2D* OverlapPoint(Vector2 point);

    // Runs one simulation step of `seconds` (the fixed step calls this).
    void Simulate(float seconds);

    [[nodiscard]] int BodyCount() const;

    void OnFrame(FramePhase phase) override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;

    // Called by the components as they are enabled, disabled and destroyed.
    void Enable(Rigidbody2D& body);
    void Disable(Rigidbody2D& body);
    void Remove(Rigidbody2D& body, bool reattachColliders);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);

    void CreateBody(Rigidbody2D& body);
    void BuildFixture(Collider2D& collider);
    void DestroyFixture(Collider2D& collider);
    void SyncFromTransforms();
    void WriteToTransforms();

    PhysicsSettings _settings;
    Engine& _engine;
    std::unique_ptr<b2World> _world;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    PhysicsWorld* _previous = nullptr;
};

} // namespace brindo
