#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace Modelling {

/// Up to four joints that move a vertex, with weights that sum to 1.
struct Binding {
    glm::u8vec4 joints{0};
    glm::vec4 weights{1, 0, 0, 0};

    static Binding To(int joint);
    /// Shared between two joints; `amount` is the second one's weight.
    static Binding Between(int first, int second, float amount);
};

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec3 color{1};
    float alpha = 1;
    glm::vec2 uv{0};
    Binding binding{};
};

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

/// Triangles in the engine's space: x right, y up, z forward. Triangle (a, b, c) faces along cross(b - a, c - a).
/// The editing methods return the mesh so that they chain: `mesh.Append(Ellipsoid(r).Paint(red).Move(at))`.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(const Vertex& vertex);
    /// Adds nothing when two corners coincide, so grids may pinch to a point.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

    Mesh& Append(const Mesh& other);
    /// Keeps the faces outward under a mirroring matrix.
    Mesh& Transform(const glm::mat4& matrix);
    Mesh& Move(glm::vec3 offset);
    Mesh& Scale(glm::vec3 factors);
    /// Degrees about z, then x, then y, as in a template.
    Mesh& Rotate(glm::vec3 degrees);
    Mesh& Paint(glm::vec3 color);
    Mesh& Bind(Binding binding);
    /// Averages the face normals over vertices at the same position, seams included.
    Mesh& Smooth();
    /// Gives every triangle its own vertices and a flat normal.
    Mesh& Facet();
    /// Turns the mesh inside out.
    Mesh& Flip();

    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds GetBounds() const;
};

}  // namespace Modelling
