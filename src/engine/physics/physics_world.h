#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/trigger_tracker.h"

namespace Engine {

class RigidBody;

/// Runs each physics step: reads what has moved, lets the bodies fall, and reports collisions and overlaps.
class PhysicsWorld : public System {
public:
    /// The layers on which solid colliders have changed.
    struct SolidChanges {
        LayerMask edited;  ///< Also added or removed.
        LayerMask moved;
    };

    PhysicsWorld();

    /// The id under which the collider is known until it is removed.
    int Add(Collider& collider);
    void Remove(int id);
    /// A setting of the collider or of its body has changed.
    void MarkEdited(int id);

    /// The colliders with all edits, and with the poses that they had when this was first asked in the frame.
    const ColliderSet& CurrentColliders();
    /// The solid shapes on some layers, as they stand now.
    std::vector<Convex> SolidsOn(LayerMask layers);
    /// What has changed since the last call.
    SolidChanges TakeSolidChanges() { return std::exchange(_solidChanges, {}); }

private:
    /// A collider's share in the simulation.
    struct Role {
        Ref<RigidBody> body;  ///< Set when a body that is not kinematic moves it.
        bool isEdited = false;
        bool isSimulated = false;
    };

    void FixedStep() override;
    void AfterLateUpdate() override { CaptureEdited(); }

    void CaptureOutdated();
    void CaptureEdited();
    void Capture(int id, bool isEdited);
    void PlaceInSimulation(int id);
    void Follow(const Dynamics::Motion& motion);
    void Report(const std::vector<Dynamics::Impact>& impacts);

    PhysicsSettings _settings = PhysicsSettings::Load();
    ColliderSet _colliders;
    TriggerTracker _triggers{_colliders, _settings};
    Dynamics _dynamics{_settings.gravity};
    std::vector<Role> _roles;
    std::vector<int> _edited;
    std::vector<Dynamics::Motion> _motions;  ///< What each step did, kept so that the lists need not grow again.
    std::vector<Dynamics::Impact> _impacts;
    LayerMask _metByBodies;  ///< Solid colliders on other layers stay out of the simulation.
    SolidChanges _solidChanges;
    std::int64_t _queriedFrame = 0;
};

}  // namespace Engine
