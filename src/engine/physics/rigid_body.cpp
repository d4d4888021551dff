/*
 * Holds a body's state between steps: the setters end in OnFieldsChanged, which passes the news to
 * the object's colliders, and PhysicsWorld collects the state through TakeState when it places the
 * body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/dynamics.h"
#include "engine/scene/register.h"

namespace Engine {

namespace {

// Keeps a zero mass from dividing by zero: an impulse of 1 then adds a velocity of 1000. TakeState
// applies the same floor, so the simulation works with the same mass.
constexpr float LEAST_MASS = 0.001f;

}  // namespace

ENGINE_REGISTER(RigidBody)

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    WakeUp();
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    WakeUp();
}

void RigidBody::SetVelocity(Vector3 velocity) {
    _velocity = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    _angularVelocity = velocity;
    WakeUp();
}

void RigidBody::AddImpulse(Vector3 impulse) {
    SetVelocity(_velocity + impulse / std::max(_mass, LEAST_MASS));
}

void RigidBody::AddAngularImpulse(Vector3 impulse) {
    _angularImpulse += impulse;
    WakeUp();
}

void RigidBody::Sleep() {
    Halt();
    _isAsleep = true;
    OnFieldsChanged();
}

void RigidBody::WakeUp() {
    _isAsleep = false;
    OnFieldsChanged();
}

void RigidBody::OnFieldsChanged() {
    // The setters store velocities and impulses even on a kinematic body; they have no effect
    // because this clears them before the setter returns.
    if (_isKinematic) Halt();
    for (Collider* collider : GetObject().GetComponents<Collider>()) collider->OnFieldsChanged();
}

void RigidBody::OnEnable() {
    WakeUp();
}

void RigidBody::OnDisable() {
    // Sleep also clears the velocities, so a body that is enabled again starts from rest.
    Sleep();
}

void RigidBody::Halt() {
    _velocity = _angularVelocity = _angularImpulse = Math::ZERO;
}

// The angular impulse is cleared as it is handed over, so that it is not handed over twice; the
// velocities stay.
BodyState RigidBody::TakeState() {
    return {.mass = std::max(_mass, LEAST_MASS),
            .drag = _drag,
            .angularDrag = _angularDrag,
            .friction = _friction,
            .bounciness = _bounciness,
            .usesGravity = _useGravity,
            .isAsleep = _isAsleep,
            .velocity = _velocity,
            .angularVelocity = _angularVelocity,
            .angularImpulse = std::exchange(_angularImpulse, Math::ZERO)};
}

}  // namespace Engine
