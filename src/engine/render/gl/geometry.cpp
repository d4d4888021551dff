/*
 * Uploads vertices and indices, and records in one vertex array how the shaders read them, so that
 * drawing has only that array to bind. Both kinds of vertex go through `Fill`, which leaves the
 * array and the vertex buffer bound for the `Describe` calls that must follow it.
 */
#include "engine/render/gl/geometry.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine::Gl {
namespace {

/// The `layout(location)` numbers of the shaders' inputs.
enum Location : GLuint { POSITION, UV, COLOR, NORMAL, HULL_NORMAL, EDGE };

template <typename Vertex>
void Describe(Location location, int width, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    // The offset counts bytes into the buffer bound at this moment.
    glVertexAttribPointer(location, width, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <typename Vertex>
void DescribeSharedFields() {
    Describe<Vertex>(POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

}  // namespace

void Geometry::SetVertices(std::span<const MeshVertex> vertices) {
    Fill(std::as_bytes(vertices));
    DescribeSharedFields<MeshVertex>();
    Describe<MeshVertex>(NORMAL, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    Describe<MeshVertex>(HULL_NORMAL, 3, GL_FLOAT, offsetof(MeshVertex, hullNormal));
}

void Geometry::SetVertices(std::span<const DrawVertex> vertices) {
    // EDGE reads two floats starting at `edge`, so `softness` must lie directly behind it to
    // arrive as the second.
    static_assert(offsetof(DrawVertex, softness) == offsetof(DrawVertex, edge) + sizeof(float));
    Fill(std::as_bytes(vertices));
    DescribeSharedFields<DrawVertex>();
    Describe<DrawVertex>(EDGE, 2, GL_FLOAT, offsetof(DrawVertex, edge));
}

void Geometry::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding is part of the bound vertex array, so the array has to be bound
    // first.
    glBindVertexArray(_array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_DYNAMIC_DRAW);
}

void Geometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    glBindVertexArray(_array);
    // GL wants the start in bytes: a `firstIndex` of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

void Geometry::Fill(std::span<const std::byte> vertices) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
}

}  // namespace Engine::Gl
