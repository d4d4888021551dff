/*
 * Fills meshes with quadrilaterals and cuts quadrilaterals along a plane.
 */
#include "engine/ui/drawing/ui_mesh.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    DrawVertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, t);
    vertex.uv = glm::mix(from.uv, to.uv, t);
    if (from.color != to.color) vertex.color = Math::Lerp(from.color.ToColor(), to.color.ToColor(), t);
    return vertex;
}

void ClipQuad(std::span<const DrawVertex> quad, const Vector4& plane, std::vector<DrawVertex>& kept) {
    std::array<float, 4> depths;
    for (std::size_t i = 0; i < 4; ++i) depths[i] = glm::dot(plane, Vector4(quad[i].position, 1));
    // A quadrilateral that merely touches the plane from outside, or lies in it, is dropped; one
    // that touches it from inside is kept unchanged.
    const auto [least, most] = std::ranges::minmax(depths);
    if (most <= 0) return;
    if (least >= 0) {
        kept.insert(kept.end(), quad.begin(), quad.end());
        return;
    }

    // Four edges add at most a corner and a crossing each, so eight places suffice.
    std::array<DrawVertex, 8> polygon;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t next = (i + 1) % 4;
        if (depths[i] >= 0) polygon[count++] = quad[i];
        if ((depths[i] >= 0) != (depths[next] >= 0)) {
            // The depths lie on different sides of zero, so the divisor is never zero. Depths 3
            // and -1 give 3 / 4 of the way.
            polygon[count++] = Between(quad[i], quad[next], depths[i] / (depths[i] - depths[next]));
        }
    }
    // A fan of quadrilaterals; a leftover triangle repeats its last corner.
    for (std::size_t i = 1; i + 1 < count; i += 2) {
        // Five corners give 0, 1, 2, 3 and then 0, 3, 4, 4.
        kept.insert(kept.end(), {polygon[0], polygon[i], polygon[i + 1], polygon[std::min(i + 2, count - 1)]});
    }
}

}  // namespace

void UIMesh::Clear() {
    state = {};
    corners.clear();
    underlayCorners = 0;
    opaqueCorners = 0;
}

void UIMesh::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
    corners.insert(corners.end(), {a, b, c, d});
}

void UIMesh::AddRect(const Rect& rect, const Rect& uv, DrawVertex style) {
    // Position and texture coordinates go round together: lower left, upper left, upper right,
    // lower right.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        style.position = Vector3(rect.Min() + rect.Size() * corner, 0);
        style.uv = uv.Min() + uv.Size() * corner;
        corners.push_back(style);
    }
}

void ClipQuads(std::span<const DrawVertex> corners, const Vector4& plane, std::vector<DrawVertex>& kept) {
    // Corners beyond the last full four are ignored. `kept` must not be the vector that `corners`
    // views, as growing it could move them.
    for (std::size_t i = 0; i + 4 <= corners.size(); i += 4) ClipQuad(corners.subspan(i, 4), plane, kept);
}

}  // namespace Engine
