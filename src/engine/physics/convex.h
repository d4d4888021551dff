#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine {

/// Where a ray meets a surface.
struct SurfacePoint {
    float distance = 0.0f;
    Vector3 normal{0.0f};
};

/// A box, sphere or capsule in the world. Every collider is made of one or more of them.
struct Convex {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfSize{0.0f};  ///< Along its own axes; x is the radius of a sphere or capsule.

    static Convex Sphere(const Vector3& center, float radius);

    bool operator==(const Convex&) const = default;

    /// Half the size of the axis-aligned box around it.
    Vector3 Reach() const;
    /// The point of its surface that lies farthest along a unit direction.
    Vector3 Farthest(const Vector3& direction) const;
    bool Overlaps(const Convex& other) const;
    /// Where a ray with a unit direction enters it; nothing for a ray that starts inside.
    std::optional<SurfacePoint> Raycast(const Vector3& origin, const Vector3& direction, float length) const;
};

}  // namespace Engine
