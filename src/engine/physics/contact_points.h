#pragma once

#include <vector>

#include "engine/physics/convex.h"

namespace Engine {

/// A place where two shapes touch, or come near enough that they may touch within the step.
struct ContactPoint {
    Vector3 point{0.0f};      ///< Midway between the two surfaces.
    Vector3 normal{0.0f};     ///< A unit direction from the other shape towards the first.
    float separation = 0.0f;  ///< The gap between the surfaces along the normal; below 0 where they overlap.
};

/// A shape as a box of some half-size (flat for a capsule's axis, a point for a sphere) wrapped in a radius.
///
/// A box's radius blunts its edges and corners: a box that rests on its corners stands still, where one that rests
/// on sharp points would rock from one to the next.
struct RoundedShape {
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 core{0.0f};
    float radius = 0.0f;
    bool isBox = false;

    /// A box's edges lose up to `rounding` of its size; a sphere or capsule keeps its own.
    static RoundedShape Of(const Convex& convex, float rounding = 0.0f);

    /// The distance from a point to the surface, below 0 inside, and the direction in which it grows fastest.
    float SignedDistance(const Vector3& point, Vector3& normal) const;
};

/// Appends the points where `first` touches `second` or lies less than `margin` from it. They are found from the
/// corners and edges of each shape's core, which is exact for the boxes, spheres and capsules that colliders are made
/// of, and always in the same order.
void FindContacts(const RoundedShape& first, const RoundedShape& second, float margin,
                  std::vector<ContactPoint>& contacts);

}  // namespace Engine
