#include "engine/physics/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_bridge.inl"

namespace Engine {

namespace {

constexpr float CONTACT_TOLERANCE = 0.0005f;
constexpr int MAX_RAY_ADVANCES = 24;

/// The empty space between two shapes.
struct Gap {
    float width = 0.0f;    ///< 0 or less when they overlap.
    Vector3 normal{0.0f};  ///< From the second towards the first.
};

float RadiusOf(const Convex& convex) {
    return convex.kind == Convex::Kind::Box ? 0.0f : convex.halfSize.x;
}

Gap Measure(const Convex& first, const Convex& second) {
    BulletShape firstShape(first);
    BulletShape secondShape(second);
    btGjkEpaSolver2::sResults result{};
    // Bullet measures between the cores (a sphere's centre, a capsule's axis).
    if (!btGjkEpaSolver2::Distance(firstShape.Get(), PoseOf(first), secondShape.Get(), PoseOf(second),
                                   ToBullet(first.center - second.center), result)) {
        return {};
    }
    return {result.distance - RadiusOf(first) - RadiusOf(second), first.rotation * FromBullet(result.normal)};
}

/// The part of a box that lies near a point. Single precision cannot measure against all of a huge one.
Convex CropAround(const Convex& convex, const Vector3& point, float radius) {
    if (convex.kind != Convex::Kind::Box) return convex;
    const Vector3 local = glm::conjugate(convex.rotation) * (point - convex.center);
    const Vector3 low = glm::clamp(local - radius, -convex.halfSize, convex.halfSize);
    const Vector3 high = glm::clamp(local + radius, -convex.halfSize, convex.halfSize);
    return {convex.kind, convex.center + convex.rotation * ((low + high) * 0.5f), convex.rotation, (high - low) * 0.5f};
}

/// The distance from a point to a box, or to the axis of a capsule, or to the centre of a sphere.
float DistanceToCore(const Convex& convex, const Vector3& point) {
    if (convex.kind == Convex::Kind::Sphere) return glm::distance(convex.center, point);
    const Vector3 core = convex.kind == Convex::Kind::Box
                             ? convex.halfSize
                             : Vector3(0.0f, std::max(convex.halfSize.y - convex.halfSize.x, 0.0f), 0.0f);
    const Vector3 local = glm::conjugate(convex.rotation) * (point - convex.center);
    return glm::distance(local, glm::clamp(local, -core, core));
}

}  // namespace

Convex Convex::Sphere(const Vector3& center, float radius) {
    return {.kind = Kind::Sphere, .center = center, .halfSize = Vector3(radius)};
}

Vector3 Convex::Reach() const {
    if (kind == Kind::Sphere) return halfSize;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    if (kind == Kind::Capsule) return glm::abs(axes[1]) * (halfSize.y - halfSize.x) + halfSize.x;
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
}

Vector3 Convex::Farthest(const Vector3& direction) const {
    const btVector3 local = ToBullet(glm::conjugate(rotation) * direction);
    return center + rotation * FromBullet(BulletShape(*this).Get()->localGetSupportVertexNonVirtual(local));
}

bool Convex::Overlaps(const Convex& other) const {
    if (kind == Kind::Sphere) return DistanceToCore(other, center) <= halfSize.x + RadiusOf(other);
    if (other.kind == Kind::Sphere) return other.Overlaps(*this);

    const float radius = glm::length(halfSize);
    const float otherRadius = glm::length(other.halfSize);
    if (radius > otherRadius) return other.Overlaps(*this);
    // Most pairs are settled by where the centre of the smaller one is.
    const float centerGap = DistanceToCore(other, center) - RadiusOf(other);
    if (centerGap <= 0.0f || centerGap > radius) return centerGap <= 0.0f;
    return Measure(*this, CropAround(other, center, radius + 1.0f)).width <= 0.0f;
}

std::optional<SurfacePoint> Convex::Raycast(const Vector3& origin, const Vector3& direction, float length) const {
    // The plane at the nearest point never cuts a convex shape, so the ray can always advance that far.
    SurfacePoint reached;
    for (int advance = 0; advance < MAX_RAY_ADVANCES; ++advance) {
        const Vector3 tip = origin + direction * reached.distance;
        const Gap gap = Measure(Sphere(tip, 0.0f), CropAround(*this, tip, 1.0f));
        if (gap.width <= CONTACT_TOLERANCE) return advance == 0 ? std::nullopt : std::optional(reached);
        const float approach = -glm::dot(direction, gap.normal);
        if (approach <= 0.0f) break;
        reached = {reached.distance + gap.width / approach, gap.normal};
        if (reached.distance > length) break;
    }
    return std::nullopt;
}

}  // namespace Engine
