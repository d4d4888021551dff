#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace Engine {

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vector3& center, float radius) { return {center - radius, center + radius}; }

    bool Empty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }

    void Include(const Vector3& point);
    void Include(const Bounds& other);
};

/// A box that may be turned and sheared: its centre, and the way from there to the middle of three of its faces.
struct OrientedBox {
    Vector3 center{0.0f};
    std::array<Vector3, 3> reach{};

    OrientedBox() = default;
    explicit OrientedBox(const Bounds& bounds, const Matrix4& matrix = Matrix4(1.0f));

    /// The axis-aligned box around this one.
    Bounds Aligned() const;
};

/// The part of the world that a camera sees.
class Frustum {
public:
    /// `viewProjection` takes positions that are measured from `origin`.
    Frustum(const Matrix4& viewProjection, const Vector3& origin);

    /// False only when the box is certainly out of sight.
    bool Sees(const OrientedBox& box) const;
    bool Sees(const Bounds& bounds) const { return !bounds.Empty() && Sees(OrientedBox(bounds)); }

private:
    std::array<Vector4, 6> _planes;
    Vector3 _origin;
};

}  // namespace Engine
