#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Collider;
struct BodyState;

/// What a body has hit.
struct Collision {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  ///< Towards the body.
};

/// A component that hears when the rigid body on its own object begins to touch a solid collider.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

/// Lets the first solid collider on its object fall and bounce. Writing the transform wins over the simulation.
class RigidBody : public Component {
public:
    /// A kinematic body moves only through its transform, and ignores velocities and impulses.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians a second.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);
    void AddImpulse(Vector3 impulse);
    /// Shows in the angular velocity after the next physics step.
    void AddAngularImpulse(Vector3 impulse);

    /// A body falls asleep when it comes to rest, and wakes when it is pushed or moved.
    bool IsSleeping() const { return _isAsleep; }
    /// Halts it where it is, even in the air.
    void Sleep();
    void WakeUp();

    void OnFieldsChanged() override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Halt();
    /// The state to simulate from; the pending angular impulse goes with it.
    BodyState TakeState();

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _friction = 0.6f;
    float _bounciness = 0.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _isAsleep = false;
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};
    Vector3 _angularImpulse{0.0f};

    ENGINE_COMPONENT(RigidBody, Component, _mass, _drag, _angularDrag, _friction, _bounciness, _useGravity,
                     _isKinematic)
};

}  // namespace Engine
