/*
 * Builds and edits indexed triangle lists. AddTriangle appends new triangles, and AddQuad passes
 * it both halves of a quad. Indices come in triples whose order decides the facing, so an edit
 * that mirrors or inverts a mesh must reorder them too. A small weld distance decides when
 * positions count as one point, both for dropping collapsed triangles and for sharing normals
 * across seams. Smooth and Facet compute normals from the positions, so they replace whatever
 * normals were there before.
 */
#include "modelling/mesh.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

namespace Modelling {
namespace {

constexpr float WELD_DISTANCE = 1e-4f;

// Rounding to a grid gives a key that compares exactly: x = 0.50001 and x = 0.50003 both land in
// cell 5000.
std::array<int, 3> WeldKey(glm::vec3 position) {
    const glm::ivec3 cell(glm::round(position / WELD_DISTANCE));
    return {cell.x, cell.y, cell.z};
}

// A zero vector has no direction and would normalize to NaN. The test uses the squared length, so
// 1e-24 stands for a length of 1e-12.
glm::vec3 UnitOrUp(glm::vec3 direction) {
    return glm::dot(direction, direction) > 1e-24f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
}

// `firstIndex` must be the first of a triple. The result is not a unit vector: its length is twice
// the triangle's area.
glm::vec3 AreaNormal(const Mesh& mesh, size_t firstIndex) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

void ReverseWinding(Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

}  // namespace

// The index is stored in one byte, so it must lie between 0 and 255.
Binding Binding::To(int joint) {
    return {{joint, 0, 0, 0}, {1, 0, 0, 0}};
}

// Amounts within 0.01 of either end snap to a single joint. In between, 0.25 gives the weights
// 0.75 and 0.25.
Binding Binding::Between(int first, int second, float amount) {
    if (amount <= 0.01f || first == second) return To(first);
    if (amount >= 0.99f) return To(second);
    return {{first, second, 0, 0}, {1 - amount, amount, 0, 0}};
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto coincide = [&](uint32_t i, uint32_t j) {
        return glm::distance(vertices[i].position, vertices[j].position) < WELD_DISTANCE;
    };
    // The vertices of a dropped triangle stay in the mesh, so indices already handed out remain
    // valid.
    if (coincide(a, b) || coincide(b, c) || coincide(c, a)) return;
    indices.insert(indices.end(), {a, b, c});
}

// The corners go round the quad, which is split from a to c. If a and b coincide, the triangle a,
// c, d is still added.
void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::Append(const Mesh& other) {
    // Must be taken before the vertices are inserted. With 4 vertices present, index 2 of the
    // other mesh becomes 6.
    const auto offset = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(index + offset);
    return *this;
}

Mesh& Mesh::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling, where
    // the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = UnitOrUp(normalMatrix * vertex.normal);
    }
    // A negative determinant means mirroring, as when x is scaled by -1, and that would leave the
    // triangles facing inward.
    if (glm::determinant(glm::mat3(matrix)) < 0) ReverseWinding(*this);
    return *this;
}

Mesh& Mesh::Move(glm::vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Mesh& Mesh::Scale(glm::vec3 factors) {
    return Transform(glm::scale(glm::mat4(1), factors));
}

Mesh& Mesh::Rotate(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    const glm::mat4 yaw = glm::rotate(glm::mat4(1), angles.y, {0, 1, 0});
    // glm::rotate multiplies on the right, so the z rotation, added last, acts on the vertices
    // first.
    return Transform(glm::rotate(glm::rotate(yaw, angles.x, {1, 0, 0}), angles.z, {0, 0, 1}));
}

Mesh& Mesh::Paint(glm::vec3 color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Mesh& Mesh::Bind(Binding binding) {
    for (Vertex& vertex : vertices) vertex.binding = binding;
    return *this;
}

Mesh& Mesh::Smooth() {
    std::map<std::array<int, 3>, glm::vec3> sums;
    const auto sumAt = [&](const Vertex& vertex) -> glm::vec3& {
        return sums.try_emplace(WeldKey(vertex.position), 0.0f).first->second;
    };
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Unit length takes the triangle's area out, which leaves the corner angle as the only
        // weight.
        const glm::vec3 normal = UnitOrUp(AreaNormal(*this, i));
        for (size_t corner = 0; corner < 3; corner++) {
            // Weighting by the corner's angle makes the result independent of how quads were split.
            const auto at = [&](size_t step) { return vertices[indices[i + (corner + step) % 3]].position; };
            const float cosine = glm::dot(UnitOrUp(at(1) - at(0)), UnitOrUp(at(2) - at(0)));
            // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. A
            // square corner split in two adds 45 + 45 degrees, as much as an unsplit one adds with
            // 90.
            sumAt(vertices[indices[i + corner]]) += normal * std::acos(glm::clamp(cosine, -1.0f, 1.0f));
        }
    }
    // Runs once the sums are complete. A vertex that no triangle uses finds a zero sum and gets
    // the up direction.
    for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(sumAt(vertex));
    return *this;
}

Mesh& Mesh::Facet() {
    Mesh faceted;
    for (size_t i = 0; i < indices.size(); i++) {
        Vertex vertex = vertices[indices[i]];
        // `i - i % 3` is the start of the triangle that holds index i: 5 gives 3.
        vertex.normal = UnitOrUp(AreaNormal(*this, i - i % 3));
        faceted.indices.push_back(faceted.AddVertex(vertex));
    }
    return *this = std::move(faceted);
}

Mesh& Mesh::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(*this);
    return *this;
}

Bounds Mesh::GetBounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex instead of zero keeps the origin out of the box when the mesh does
    // not reach it.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace Modelling
