#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

namespace Engine {

class NavWorld;

/// Walks its object across the navigation mesh and turns it the way it goes, once a frame after the updates.
///
/// Others may write the object's position and rotation; the agent carries on from there. Disabling it drops its path.
class NavAgent : public Component {
public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Walking agents give each other this much room; one of next to no radius gives and takes none.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// A stopped agent stands still and keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped);

    /// Whether it is enabled and stands on the mesh, or close beside it.
    bool IsOnMesh();
    /// Puts it on the mesh near a position and drops its path. With no mesh near, it goes there as it is: false.
    bool Warp(Vector3 position);

    Vector3 Destination() const { return _destination; }
    /// Asks for a path, which ends as near to the destination as can be reached. False when it is not on the mesh.
    bool SetDestination(Vector3 destination);
    void ResetPath();
    /// True from `SetDestination` until the agents next move.
    bool PathPending() const { return _isPathPending; }
    /// False again on arrival.
    bool HasPath() const { return _hasPath; }
    bool IsPathPartial() const { return _hasPath && _path->IsPartial(); }
    /// Along the path; in a straight line while one is pending; 0 without either.
    float RemainingDistance();
    /// Exactly zero at rest.
    Vector3 Velocity() const { return _velocity; }

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;
    bool IsWalking() const { return _isPathPending || (_hasPath && !_isStopped); }
    /// Finds its place anew if the mesh or the object's position has changed behind its back.
    void Locate(const NavMesh& mesh);
    void Plan(const NavMesh& mesh);
    /// `sidestep` is how hard others push it aside, up to a length of 1.
    void Walk(const NavMesh& mesh, float seconds, Vector3 sidestep);
    /// Moves along the path; true once it is within the stopping distance of the end.
    bool Stride(const NavMesh& mesh, NavPath::Leg leg, float length, Vector3 sidestep);
    /// Edges sideways without turning, as far as the mesh allows.
    void Shuffle(const NavMesh& mesh, Vector3 move);
    void MoveTo(Vector3 position);

    float _speed = 3.5f;
    float _acceleration = 80.0f;
    float _angularSpeed = 540.0f;
    float _radius = 0.5f;
    float _stoppingDistance = 0.0f;
    bool _makesRoom = false;  ///< Keeps out of every `NavKeepOut`, and off its own kind, also when it stands.

    std::optional<NavPoint> _place;
    std::optional<NavPath> _path;  ///< Made when first needed.
    Vector3 _knownPosition{0.0f};
    Vector3 _destination{0.0f};
    Vector3 _velocity{0.0f};
    float _pace = 0.0f;
    int _meshRevision = -1;
    bool _isStopped = false;
    bool _isPathPending = false;
    bool _hasPath = false;

    ENGINE_COMPONENT(NavAgent, Component, _speed, _acceleration, _angularSpeed, _radius, _stoppingDistance, _makesRoom)
};

}  // namespace Engine
