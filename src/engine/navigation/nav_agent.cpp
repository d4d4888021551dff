/*
 * Moves an agent along a path over the navigation mesh, one `Walk` at a time. `SetDestination`
 * only marks a path as pending; the next `Walk` plans it, then paces, turns and strides towards
 * the next corner. `Locate` runs before the place is used and compares position and mesh revision
 * with those last seen, so outside changes lead to a new place and, if needed, a new path. Losing
 * the mesh drops the path.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/global.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/register.h"

namespace Engine {

namespace {

constexpr float ON_MESH_DISTANCE = 2.0f;
constexpr float WARP_SEARCH_DISTANCE = 16.0f;
constexpr float ARRIVAL_TOLERANCE = 0.02f;
constexpr int MOST_CORNERS_PER_FRAME = 4;

}  // namespace

ENGINE_REGISTER(NavAgent)

void NavAgent::SetStopped(bool isStopped) {
    _isStopped = isStopped;
    if (!isStopped) return;
    _velocity = Math::ZERO;
    _pace = 0.0f;
}

bool NavAgent::IsOnMesh() {
    if (!IsActiveAndEnabled()) return false;
    Locate(Global<NavWorld>().CurrentMesh());
    return _place.has_value();
}

bool NavAgent::Warp(Vector3 position) {
    const NavMesh& mesh = Global<NavWorld>().CurrentMesh();
    ResetPath();
    _place = mesh.Nearest(Math::Flat(position), WARP_SEARCH_DISTANCE);
    // Recorded with the position in `MoveTo`, so that the next `Locate` keeps this place instead
    // of searching again within the shorter distance.
    _meshRevision = mesh.Revision();
    MoveTo(_place ? _place->position : position);
    return _place.has_value();
}

bool NavAgent::SetDestination(Vector3 destination) {
    if (!IsOnMesh()) return false;
    _destination = destination;
    _isPathPending = true;
    return true;
}

void NavAgent::ResetPath() {
    _hasPath = _isPathPending = false;
    _velocity = Math::ZERO;
    _pace = 0.0f;
}

float NavAgent::RemainingDistance() {
    if (!(_hasPath || _isPathPending) || !IsOnMesh()) return 0.0f;
    if (_isPathPending) return glm::distance(_place->position, Math::Flat(_destination));
    // `_hasPath` is tested again because `IsOnMesh` may have planned anew and dropped the path.
    return _hasPath ? _path->Length(Global<NavWorld>().CurrentMesh()) : 0.0f;
}

void NavAgent::OnEnable() {
    Global<NavWorld>().Add(*this);
}

void NavAgent::OnDisable() {
    Global<NavWorld>().Remove(*this);
    ResetPath();
    _isStopped = false;
}

void NavAgent::Locate(const NavMesh& mesh) {
    const Vector3 position = GetTransform().Position();
    if (position == _knownPosition && mesh.Revision() == _meshRevision) return;
    _knownPosition = position;
    _meshRevision = mesh.Revision();
    _place = mesh.Nearest(Math::Flat(position), ON_MESH_DISTANCE);
    if (!_place) {
        ResetPath();
    } else if (_hasPath && !_isPathPending) {
        // A pending path is left out here, as `Walk` plans it anyway.
        Plan(mesh);
    }
}

void NavAgent::Plan(const NavMesh& mesh) {
    const auto goal = mesh.Nearest(Math::Flat(_destination), std::numeric_limits<float>::infinity());
    if (!goal) return ResetPath();
    if (!_path) _path.emplace();
    _path->Plan(mesh, *_place, *goal);
    _isPathPending = false;
    _hasPath = true;
}

void NavAgent::Walk(const NavMesh& mesh, float seconds, Vector3 sidestep) {
    Locate(mesh);
    if (_isPathPending) Plan(mesh);
    // Past this line `_place` is set, since `Locate` drops the path whenever it finds no place.
    if (!_hasPath || _isStopped || seconds <= 0.0f) return;

    const Vector3 start = _place->position;
    const NavPath::Leg leg = _path->NextLeg(mesh);
    const float legLength = glm::distance(start, leg.corner);
    // The straight distance is the first test, but the path's length must agree: a goal 0.5 away
    // behind a wall may still be a long walk.
    if (glm::distance(start, _path->End()) <= _stoppingDistance + ARRIVAL_TOLERANCE &&
        _path->Length(mesh) <= _stoppingDistance + ARRIVAL_TOLERANCE) {
        return ResetPath();
    }

    // At the default acceleration, a frame of 1/60 s adds about 1.33, so full speed 3.5 comes in
    // the third frame.
    _pace = Math::Clamp(_pace + _acceleration * seconds, 0.0f, std::max(_speed, 0.0f));
    if (leg.isLast) {
        const float room = std::max(legLength - _stoppingDistance, 0.0f);
        // The highest pace from which the agent can still brake within the room left: 0.05 at
        // acceleration 80 allows about 2.83.
        _pace = std::min(_pace, std::sqrt(2.0f * _acceleration * room));
        sidestep *= Math::Clamp01(room / (4.0f * _radius));  // Or a crowded goal would be circled for ever.
    }

    Transform& transform = GetTransform();
    transform.SetRotation(
        Math::RotateTowards(transform.Rotation(), Math::LookRotation(leg.corner - start), _angularSpeed * seconds));
    const bool hasArrived = _pace > 0.0f && Stride(mesh, leg, _pace * seconds, sidestep);
    // Taken from the ground really covered, so an agent held back by the mesh's edge reports less
    // than its pace.
    _velocity = (_place->position - start) / seconds;
    MoveTo(_place->position);
    // Comes after the velocity is set, so that an arrived agent ends the frame at zero.
    if (hasArrived) ResetPath();
}

bool NavAgent::Stride(const NavMesh& mesh, NavPath::Leg leg, float length, Vector3 sidestep) {
    for (int corner = 0; corner < MOST_CORNERS_PER_FRAME; ++corner) {
        const Vector3 way = leg.corner - _place->position;
        const Vector3 heading = Math::Normalize(way);
        // The stopping distance shortens the last leg only; earlier corners are walked right up
        // to.
        const float room = std::max(glm::length(way) - (leg.isLast ? _stoppingDistance : 0.0f), 0.0f);
        if (length < room) {
            // Only the sideways part of the push counts, and normalizing keeps the stride's length
            // the same.
            const Vector3 course = Math::Normalize(heading + Math::ProjectOnPlane(sidestep, heading));
            _place = _path->Advance(mesh, _place->position + course * length);
            return false;
        }
        _place = _path->Advance(mesh, _place->position + heading * room);
        if (leg.isLast) return true;
        // The rest carries over the corner: of a stride of 0.5 with the corner 0.2 away, 0.3 goes
        // into the next leg.
        length -= room;
        leg = _path->NextLeg(mesh);
    }
    // After the last corner allowed in one frame, any length left is dropped.
    return false;
}

void NavAgent::Shuffle(const NavMesh& mesh, Vector3 move) {
    Locate(mesh);
    if (!_place) return;
    if (const auto place = mesh.Nearest(_place->position + move, ON_MESH_DISTANCE)) {
        // Left for `Locate` to find, which also plans a kept path anew.
        GetTransform().SetPosition(place->position);
    }
}

void NavAgent::MoveTo(Vector3 position) {
    GetTransform().SetPosition(position);
    // Read back because `Locate` compares exactly; otherwise the agent's own move would look like
    // someone else's.
    _knownPosition = GetTransform().Position();  // Under a parent it may differ in the last digit.
}

}  // namespace Engine
