/*
 * Keeps the scene and the simulation in agreement. Edits and outside moves lead to captures, which
 * refresh a collider's shape, tell the trigger tracker and place the collider in the simulation as
 * a body, as a fixed shape or not at all. A fixed step captures first, then simulates, writes the
 * results back to bodies and transforms, and calls listeners after that. The same id indexes the
 * collider set, the roles and the simulation.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/guarded.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// A body drives just the first enabled solid collider of its object. With a trigger, a disabled
// box and two capsules, the first capsule gets the body and the second gets null.
RigidBody* BodyThatMoves(const Collider& collider) {
    RigidBody* body = collider.GetComponent<RigidBody>();
    if (!body || !body->IsActiveAndEnabled() || body->IsKinematic()) return nullptr;
    for (const Collider* candidate : collider.GetObject().GetComponents<Collider>()) {
        if (!candidate->IsTrigger() && candidate->IsEnabled()) return candidate == &collider ? body : nullptr;
    }
    return nullptr;
}

void NoteSolid(LayerMask& changed, const ColliderSet::Entry& entry) {
    if (!entry.isTrigger) changed = changed | LayerMask::Of(entry.layer);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : System(ESystemOrder::Physics) {}

int PhysicsWorld::Add(Collider& collider) {
    const int id = _colliders.Add(collider);
    _roles.resize(_colliders.Size());
    MarkEdited(id);
    return id;
}

void PhysicsWorld::Remove(int id) {
    NoteSolid(_solidChanges.edited, _colliders[id]);
    if (_roles[id].isSimulated) _dynamics.Remove(id);
    // The id may still wait in _edited; clearing isEdited makes CaptureEdited pass over it.
    _roles[id] = {};
    _triggers.Forget(id);
    _colliders.Remove(id);
}

void PhysicsWorld::MarkEdited(int id) {
    // Notes the layer from before the edit, while Capture notes the one after it, so a solid
    // collider that goes from layer 2 to 5 marks both.
    NoteSolid(_solidChanges.edited, _colliders[id]);
    if (!std::exchange(_roles[id].isEdited, true)) _edited.push_back(id);
}

const ColliderSet& PhysicsWorld::CurrentColliders() {
    if (std::exchange(_queriedFrame, Time::Frame()) != Time::Frame()) CaptureOutdated();
    CaptureEdited();
    return _colliders;
}

std::vector<Convex> PhysicsWorld::SolidsOn(LayerMask layers) {
    CaptureOutdated();
    CaptureEdited();
    std::vector<Convex> solids;
    for (int id = 0; id < _colliders.Size(); ++id) {
        const ColliderSet::Entry& entry = _colliders[id];
        if (entry.isTrigger || !layers.Contains(entry.layer)) continue;
        solids.insert(solids.end(), entry.pieces.begin(), entry.pieces.end());
    }
    return solids;
}

void PhysicsWorld::FixedStep() {
    // Goes first because it may queue colliders that changed in more than their pose, and
    // CaptureEdited then drains that queue.
    CaptureOutdated();
    CaptureEdited();

    _motions.clear();
    _impacts.clear();
    _dynamics.Step(Time::FIXED_DELTA, _motions, _impacts);
    for (const Dynamics::Motion& motion : _motions) Follow(motion);

    Report(_impacts);
    _triggers.Step();
}

void PhysicsWorld::CaptureOutdated() {
    for (const int id : _colliders.FindOutdated()) {
        if (_roles[id].isEdited) continue;
        if (_colliders.HasOnlyMoved(id)) {
            // Sets the flag directly, since WakeUp would pass the change to every collider on the
            // object. Capture then places the body anew with its velocity kept.
            if (RigidBody* body = _roles[id].body) body->_isAsleep = false;
            Capture(id, false);
        } else {
            MarkEdited(id);
        }
    }
    _colliders.Settle();
}

void PhysicsWorld::CaptureEdited() {
    for (const int id : std::exchange(_edited, {})) {
        if (!std::exchange(_roles[id].isEdited, false)) continue;
        _roles[id].body = BodyThatMoves(*_colliders[id].collider);
        Capture(id, true);
    }
    _colliders.Settle();
}

void PhysicsWorld::Capture(int id, bool isEdited) {
    _colliders.Capture(id);
    NoteSolid(isEdited ? _solidChanges.edited : _solidChanges.moved, _colliders[id]);
    _triggers.NoteCapture(id, isEdited);
    PlaceInSimulation(id);
}

void PhysicsWorld::PlaceInSimulation(int id) {
    const ColliderSet::Entry& entry = _colliders[id];
    Role& role = _roles[id];
    const LayerMask meets = _settings.meets[entry.layer];
    const Dynamics::Filter filter{LayerMask::Of(entry.layer).bits, meets.bits};

    if (role.body && !entry.pieces.empty()) {
        _dynamics.PlaceBody(id, entry.pieces.front(), filter, role.body->TakeState());
        role.isSimulated = true;
        // If bodies so far met layer 0 and this one meets 0 and 3, the solids left out on layer 3
        // are placed now. The mask must grow before the loop, or the nested calls would leave them
        // out again. Edited colliders wait for their own capture.
        const LayerMask newlyMet{meets.bits & ~_metByBodies.bits};
        if (newlyMet == LayerMask()) return;
        _metByBodies = _metByBodies | newlyMet;
        for (int other = 0; other < _colliders.Size(); ++other) {
            const bool isWaiting = _colliders[other].collider && !_roles[other].isSimulated && !_roles[other].isEdited;
            if (isWaiting && newlyMet.Contains(_colliders[other].layer)) PlaceInSimulation(other);
        }
    } else if (!entry.isTrigger && _metByBodies.Contains(entry.layer)) {
        _dynamics.PlaceFixed(id, entry.pieces, filter);
        role.isSimulated = true;
    } else if (std::exchange(role.isSimulated, false)) {
        _dynamics.Remove(id);
    }
}

void PhysicsWorld::Follow(const Dynamics::Motion& motion) {
    RigidBody& body = *_roles[motion.id].body;
    body._velocity = motion.velocity;
    body._angularVelocity = motion.angularVelocity;
    body._isAsleep = motion.isAsleep;

    // The simulation moves the collider's centre, which need not be the object's origin.
    Transform& transform = body.GetTransform();
    const Convex& before = _colliders[motion.id].pieces.front();
    // The object's origin relative to the old centre, unrotated, taken before the transform and
    // the captured piece change. An origin 1 below the centre lies 1 above it after a half turn
    // about X.
    const Vector3 origin = glm::conjugate(before.rotation) * (transform.Position() - before.center);
    transform.SetRotation(motion.rotation);
    transform.SetPosition(motion.center + motion.rotation * origin);
    // Captures straight into the set: the member Capture would also place the body in the
    // simulation again and count the motion in _solidChanges.
    _colliders.Capture(motion.id);
    _triggers.NoteCapture(motion.id, false);
}

void PhysicsWorld::Report(const std::vector<Dynamics::Impact>& impacts) {
    // A listener may switch colliders off, so the ids are looked up before the first one is called.
    std::vector<std::pair<const Collider*, Collision>> collisions;
    for (const Dynamics::Impact& impact : impacts) {
        collisions.emplace_back(_colliders[impact.body].collider,
                                Collision{_colliders[impact.other].collider, impact.point, impact.normal});
    }
    for (const auto& [collider, collision] : collisions) {
        for (ICollisionListener* listener : collider->GetObject().GetComponents<ICollisionListener>()) {
            // A listener that is not a Component makes this cast throw std::bad_cast. The check
            // below runs just before each call, so a component switched off by an earlier listener
            // is not called.
            const auto& component = dynamic_cast<const Component&>(*listener);
            if (component.IsActiveAndEnabled()) CallGuarded(component, [&] { listener->OnCollisionEnter(collision); });
        }
    }
}

}  // namespace Engine
