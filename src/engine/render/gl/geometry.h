/*
 * Keeps a vertex array together with its vertex and index buffers; each upload replaces the whole
 * of the one before.
 */
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl/name.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {

/// Vertices and indices on the graphics card.
class Geometry {
public:
    void SetVertices(std::span<const MeshVertex> vertices);
    void SetVertices(std::span<const DrawVertex> vertices);
    void SetIndices(std::span<const std::uint32_t> indices);
    // Both arguments count indices, not triangles: 6 and 3 draw the third triangle alone.
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    void Fill(std::span<const std::byte> vertices);

    Name _array{Name::Kind::VertexArray};
    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
};

}  // namespace Engine::Gl
