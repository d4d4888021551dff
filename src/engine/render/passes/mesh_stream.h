#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/skeleton.h"

namespace Engine {

/// Many meshes, moved into one space so that they can be drawn in one batch.
///
/// Skinning is done here too, on the processor: a posed vertex then serves both the surface and its outline, every
/// shader takes the same input, and a herd of one material is a single batch.
struct MeshStream {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds the mesh with `matrix` applied. Its triangles keep their order.
    void Append(const Mesh& mesh, const Matrix4& matrix);
    /// The same with the skeleton's bones at `bones`, in the model's space. With none, or no skin, it is not posed.
    void Append(const Mesh& mesh, const Matrix4& matrix, const Skeleton& skeleton, std::span<const Matrix4> bones);
    void Clear();

private:
    void AppendIndices(const Mesh& mesh, const Matrix4& matrix);

    std::vector<Matrix4> _palette;
};

/// `matrix` with its result measured from `origin`.
inline Matrix4 RelativeTo(const Vector3& origin, Matrix4 matrix) {
    matrix[3] -= Vector4(origin, 0.0f);
    return matrix;
}

}  // namespace Engine
