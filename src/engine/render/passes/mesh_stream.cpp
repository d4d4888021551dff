/*
 * Copies meshes into shared vertex and index arrays, already moved by their matrices and, where
 * there are both bones and skin weights, posed. Either way of appending writes the indices first,
 * because they are offset by the number of vertices held at that moment, and then adds the
 * vertices in mesh order.
 */
#include "engine/render/passes/mesh_stream.h"

#include <cmath>

namespace Engine {
namespace {

bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0.0f;
}

Vector3 Unit(const Vector3& vector) {
    // The tiny term keeps a zero vector from dividing by zero: it comes out as zero.
    return vector * (1.0f / std::sqrt(glm::dot(vector, vector) + 1e-30f));
}

/// What turns normals: the inverse transpose but for a factor, and also defined when an axis is scaled to 0.
glm::mat3 NormalMatrix(const Matrix4& matrix) {
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    // Cofactors are the inverse transpose times the determinant, so under a mirroring matrix they
    // would point every normal inwards without this change of sign.
    return Mirrors(matrix) ? -cofactors : cofactors;
}

MeshVertex Moved(const MeshVertex& vertex, const Matrix4& matrix, const glm::mat3& normalMatrix) {
    return {Vector3(matrix * Vector4(vertex.position, 1.0f)), Unit(normalMatrix * vertex.normal),
            Unit(normalMatrix * vertex.hullNormal), vertex.uv, vertex.color};
}

}  // namespace

void MeshStream::Append(const Mesh& mesh, const Matrix4& matrix) {
    AppendIndices(mesh, matrix);
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (const MeshVertex& vertex : mesh.vertices) vertices.push_back(Moved(vertex, matrix, normalMatrix));
}

void MeshStream::Append(const Mesh& mesh, const Matrix4& matrix, const Skeleton& skeleton,
                        std::span<const Matrix4> bones) {
    if (bones.empty() || mesh.skin.empty()) return Append(mesh, matrix);
    AppendIndices(mesh, matrix);
    _palette.resize(bones.size());
    for (std::size_t bone = 0; bone < bones.size(); ++bone) {
        // Read from the right: out of the bind pose into the bone's space, to its posed place in
        // the model, then through `matrix`.
        _palette[bone] = matrix * bones[bone] * skeleton.bones[bone].inverseBind;
    }
    for (std::size_t at = 0; at < mesh.vertices.size(); ++at) {
        const SkinWeights& skin = mesh.skin[at];
        Matrix4 blend = _palette[skin.bones[0]] * skin.weights[0];
        for (int slot = 1; slot < 4; ++slot) {
            if (skin.weights[slot] > 0.0f) blend += _palette[skin.bones[slot]] * skin.weights[slot];
        }
        vertices.push_back(Moved(mesh.vertices[at], blend, glm::mat3(blend)));
    }
}

void MeshStream::Clear() {
    vertices.clear();
    indices.clear();
}

void MeshStream::AppendIndices(const Mesh& mesh, const Matrix4& matrix) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t first = indices.size();
    for (const std::uint32_t index : mesh.indices) indices.push_back(base + index);
    if (!Mirrors(matrix)) return;
    // A mirror reverses the winding, so corners 0, 1, 2 become 0, 2, 1 and culling still drops the
    // right side.
    for (std::size_t at = first; at < indices.size(); at += 3) std::swap(indices[at + 1], indices[at + 2]);
}

}  // namespace Engine
