/*
 * Turns collider components into world-space convex pieces and keeps their registration with the
 * physics world in step with being enabled. Enabling stores the id the world hands out, and
 * disabling gives it back. Setters write their field first and then report the edit under that id.
 * Each shape builds its pieces afresh from its fields and its object's current transform.
 */
#include "engine/physics/collider.h"

#include "engine/core/global.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(Collider)
ENGINE_REGISTER(BoxCollider)
ENGINE_REGISTER(SphereCollider)
ENGINE_REGISTER(CapsuleCollider)
ENGINE_REGISTER(WallCollider)

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    OnFieldsChanged();
}

void Collider::OnFieldsChanged() {
    // A collider that is not enabled has no id to report, so its edit stays in the fields alone.
    if (_id != NOT_IN_WORLD) Global<PhysicsWorld>().MarkEdited(_id);
}

void Collider::OnEnable() {
    _id = Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // The id is cleared before the world is called, so a later edit cannot mark an id already
    // given up.
    Global<PhysicsWorld>().Remove(std::exchange(_id, NOT_IN_WORLD));
}

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    OnFieldsChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    OnFieldsChanged();
}

void BoxCollider::AppendPieces(std::vector<Convex>& pieces) const {
    const Transform& transform = GetTransform();
    // Half extents must not be negative, hence the absolute value: size 2 at scale -3 gives 3.
    pieces.push_back({Convex::Kind::Box, transform.TransformPoint(_center), transform.Rotation(),
                      glm::abs(_size * transform.WorldScale()) * 0.5f});
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    OnFieldsChanged();
}

void SphereCollider::AppendPieces(std::vector<Convex>& pieces) const {
    const Transform& transform = GetTransform();
    const Vector3 radii = glm::abs(transform.WorldScale() * _radius);
    pieces.push_back({Convex::Kind::Sphere, transform.TransformPoint(_center), transform.Rotation(),
                      Vector3(std::max({radii.x, radii.y, radii.z}))});
}

void CapsuleCollider::AppendPieces(std::vector<Convex>& pieces) const {
    const Transform& transform = GetTransform();
    const Vector3 half = glm::abs(transform.WorldScale() * Vector3(_radius, _height * 0.5f, _radius));
    // The half height includes the caps, so it is kept from falling below the radius; a flattened
    // capsule becomes a sphere.
    const float radius = std::max(half.x, half.z);
    pieces.push_back({Convex::Kind::Capsule, transform.TransformPoint(_center), transform.Rotation(),
                      Vector3(radius, std::max(half.y, radius), radius)});
}

void WallCollider::AppendPieces(std::vector<Convex>& pieces) const {
    // Also keeps the unsigned `size() - 1` below from wrapping when there are no points.
    if (_points.size() < 2) return;
    const Transform& transform = GetTransform();
    const Vector3 scale = glm::abs(transform.WorldScale());
    const float halfThickness = _thickness * 0.5f * std::max(scale.x, scale.z);
    const auto pointAt = [&](std::size_t index) {
        const Vector2& point = _points[index % _points.size()];
        return transform.TransformPoint({point.x, _height * 0.5f, point.y});
    };

    const float halfHeight = _height * 0.5f * scale.y;
    // Four points give three boxes, or four when closed, where index 4 wraps round to point 0.
    for (std::size_t i = 0; i < (_isClosed ? _points.size() : _points.size() - 1); ++i) {
        const Vector3 from = pointAt(i);
        const Vector3 to = pointAt(i + 1);
        // The box's z axis runs along the segment. Its length is measured between world points, so
        // it already includes the scale.
        pieces.push_back({Convex::Kind::Box, (from + to) * 0.5f, Math::LookRotation(to - from, transform.Up()),
                          Vector3(halfThickness, halfHeight, glm::distance(from, to) * 0.5f)});
    }
    // A round post at each joint closes the gap on the outside of a bend and leaves no corner jutting out there,
    // on which whatever slides along the wall would catch; the ends are round too. A post reaches past the wall's
    // foot and top by its radius, so that it is as thick as the wall at every height.
    for (std::size_t i = 0; i < _points.size(); ++i) {
        pieces.push_back({Convex::Kind::Capsule, pointAt(i), transform.Rotation(),
                          Vector3(halfThickness, halfHeight + halfThickness, halfThickness)});
    }
}

}  // namespace Engine
