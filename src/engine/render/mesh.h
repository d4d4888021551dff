#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/color32.h"

namespace Engine {

class Texture;

/// One corner of a lit triangle.
struct MeshVertex {
    Vector3 position{};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector3 hullNormal{0.0f, 1.0f, 0.0f};  ///< Shared by all corners at one place, so that outlines have no gaps.
    Vector2 uv{};
    Color32 color{};  ///< Under a material that sways, alpha is how firmly the corner resists the wind.
};

/// The bones that move one vertex.
struct SkinWeights {
    std::array<std::uint16_t, 4> bones{};
    Vector4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Triangles that share a texture, clockwise when seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<SkinWeights> skin;  ///< One for each vertex, or none when the mesh is rigid.
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const Texture> texture;
    std::string materialName;  ///< What the file calls the material; a renderer may give such meshes their own.
    bool isFlat = false;       ///< Whether it can be shaded once for each triangle: see `IsFlat`.
};

/// Whether every triangle's corners share one normal and one colour, as on a faceted floor, and it has no bones that
/// could bend its faces apart.
inline bool IsFlat(const Mesh& mesh) {
    if (!mesh.skin.empty()) return false;
    for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
        const MeshVertex& first = mesh.vertices[mesh.indices[at]];
        for (std::size_t corner = at + 1; corner < at + 3; ++corner) {
            const MeshVertex& other = mesh.vertices[mesh.indices[corner]];
            const bool isSameColor =
                other.color.r == first.color.r && other.color.g == first.color.g && other.color.b == first.color.b;
            if (other.normal != first.normal || !isSameColor) return false;
        }
    }
    return true;
}

}  // namespace Engine
