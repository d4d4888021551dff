/*
 * Grows axis-aligned boxes, turns them into oriented ones, and tests those against the six planes
 * of a camera's view.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace Engine {

void Bounds::Include(const Vector3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    // Including an empty box changes nothing, since its limits are the extremes of float.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

OrientedBox::OrientedBox(const Bounds& bounds, const Matrix4& matrix)
    : center(matrix * Vector4(bounds.Center(), 1.0f)) {
    const Vector3 half = bounds.Size() * 0.5f;
    // Each matrix column is where an axis ends up, so scale and shear carry over into the reach.
    for (int axis = 0; axis < 3; ++axis) reach[axis] = Vector3(matrix[axis]) * half[axis];
}

Bounds OrientedBox::Aligned() const {
    const Vector3 half = glm::abs(reach[0]) + glm::abs(reach[1]) + glm::abs(reach[2]);
    return {center - half, center + half};
}

Frustum::Frustum(const Matrix4& viewProjection, const Vector3& origin) : _origin(origin) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, and likewise for y and z. Each half of that is a
        // plane: w + x >= 0 and w - x >= 0.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Sees(const OrientedBox& box) const {
    const Vector3 center = box.center - _origin;
    return std::ranges::all_of(_planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        float furthest = glm::dot(normal, center) + plane.w;
        // Adds the box's extent along the normal, which gives its corner deepest inside. The
        // planes aren't normalised, so only the sign of the sum has meaning.
        for (const Vector3& reach : box.reach) furthest += std::abs(glm::dot(normal, reach));
        return furthest >= 0.0f;
    });
}

}  // namespace Engine
