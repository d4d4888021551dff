/*
 * Answers ray and sphere queries in two stages: the collider set, brought up to date by
 * PhysicsWorld, yields the pieces near a box, and an exact test on each convex piece then decides.
 */
#include "engine/physics/physics.h"

#include "engine/core/global.h"
#include "engine/physics/physics_world.h"

namespace Engine {

namespace {

// Keeps an infinite maxDistance finite, since infinity times a zero direction component is NaN and
// would spoil the search box.
constexpr float LONGEST_RAY = 10000.0f;

}  // namespace

std::optional<RayHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers) {
    direction = Math::Normalize(direction);
    if (direction == Math::ZERO) return std::nullopt;
    const float length = std::min(maxDistance, LONGEST_RAY);
    // Half the ray spans a box around its midpoint: 10 units along -Z from the origin give centre
    // (0, 0, -5) and half size (0, 0, 5).
    const Vector3 half = direction * (length * 0.5f);

    const ColliderSet& colliders = Global<PhysicsWorld>().CurrentColliders();
    std::optional<RayHit> nearest;
    for (const BoundsTree::Key key : colliders.Near(origin + half, glm::abs(half), layers)) {
        const ColliderSet::Entry& entry = colliders[key.collider];
        if (entry.isTrigger) continue;
        const auto hit = entry.pieces[key.piece].Raycast(origin, direction, length);
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = RayHit{entry.collider, origin + direction * hit->distance, hit->normal, hit->distance};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    const Convex sphere = Convex::Sphere(center, std::abs(radius));
    const ColliderSet& colliders = Global<PhysicsWorld>().CurrentColliders();
    std::vector<Collider*> found;
    for (const BoundsTree::Key key : colliders.Near(center, sphere.Reach(), layers)) {
        const ColliderSet::Entry& entry = colliders[key.collider];
        // Keeps a collider of several pieces from being listed twice, which works only while its
        // pieces arrive in a row.
        if (!found.empty() && found.back() == entry.collider) continue;
        if (sphere.Overlaps(entry.pieces[key.piece])) found.push_back(entry.collider);
    }
    return found;
}

}  // namespace Engine
