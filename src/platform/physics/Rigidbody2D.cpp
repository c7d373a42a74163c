/*
 * Holds a body's settings and passes them on to its b2Body while one exists. Setters store the
 * value first and then forward it, so they also work before the body is created, when PhysicsWorld
 * reads the stored values. Velocity and pose getters ask the b2Body first, because the simulation
 * changes those without touching the stored copies. The enable, disable and destroy callbacks hand
 * the body's lifetime to the world.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/engine/Transform.h"
#include "platform/physics/Box2DConversions.h"
#include "platform/physics/PhysicsWorld.h"

#include <cassert>

namespace brindo {

using physics::FromBox2D;
using physics::ToBox2D;

Rigidbody2D::~Rigidbody2D()
{
    // After OnDestroy _world is already null and nothing happens here. Otherwise the body is
    // removed without giving its colliders new static bodies.
    if (_world != nullptr) _world->Remove(*this, false);
}

void Rigidbody2D::OnEnable()
{
    if (_world == nullptr) _world = &PhysicsWorld::Current();
    _world->Enable(*this);
}

void Rigidbody2D::OnDisable()
{
    if (_world != nullptr) _world->Disable(*this);
}

void Rigidbody2D::OnDestroy()
{
    if (_world != nullptr) _world->Remove(*this, true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    _bodyType = type;
    if (_body == nullptr) return;
    _body->SetType(ToBox2D(type));
    // Changing the type makes Box2D recompute the mass from the shapes, so the given mass is
    // applied again.
    ApplyMass();
}

Vector2 Rigidbody2D::velocity() const
{
    return _body != nullptr ? FromBox2D(_body->GetLinearVelocity()) : _velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity)
{
    _velocity = velocity;
    if (_body != nullptr) _body->SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody2D::angularVelocity() const
{
    return _body != nullptr ? physics::ToDegrees(_body->GetAngularVelocity()) : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    _angularVelocity = degreesPerSecond;
    if (_body != nullptr) _body->SetAngularVelocity(physics::ToRadians(degreesPerSecond));
}

void Rigidbody2D::SetMass(float kilograms)
{
    assert(kilograms > 0 && "a body's mass must be positive");
    _mass = kilograms;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale)
{
    _gravityScale = scale;
    if (_body != nullptr) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag)
{
    _drag = drag;
    if (_body != nullptr) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag)
{
    _angularDrag = drag;
    if (_body != nullptr) _body->SetAngularDamping(drag);
}

Vector2 Rigidbody2D::position() const
{
    return _body != nullptr ? FromBox2D(_body->GetPosition()) : transform().position().Xy();
}

float Rigidbody2D::rotation() const
{
    return _body != nullptr ? physics::ToDegrees(_body->GetAngle()) : transform().rotation();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    // simulated() also covers a missing body, so _body can be used below. The true passed to each
    // call wakes a sleeping body, which would otherwise ignore the push.
    if (!simulated() || _bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    } else {
        _body->ApplyForceToCenter(ToBox2D(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (!simulated() || _bodyType != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        _body->ApplyAngularImpulse(torque, true);
    } else {
        _body->ApplyTorque(torque, true);
    }
}

bool Rigidbody2D::simulated() const { return _body != nullptr && _body->IsEnabled(); }

// An object without a body counts as sleeping.
bool Rigidbody2D::IsSleeping() const { return _body == nullptr || !_body->IsAwake(); }

void Rigidbody2D::ApplyMass()
{
    if (_body == nullptr || _body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the shapes' density; keep their distribution
    // and scale it to the mass this body was given.
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    // With no mass from shapes there is no distribution to scale, and the division below would be
    // by zero.
    if (data.mass <= 0) return;
    // Rotational inertia grows in proportion to mass: shapes giving mass 4 and inertia 2, on a
    // body of mass 1, yield a ratio of 0.25 and an inertia of 0.5.
    const float ratio = _mass / data.mass;
    data.mass = _mass;
    data.I *= ratio;
    _body->SetMassData(&data);
}

} // namespace brindo
