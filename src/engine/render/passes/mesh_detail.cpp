#include "engine/render/passes/mesh_detail.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace Engine {
namespace {

constexpr std::size_t FEWEST_TRIANGLES = 48;  // Below this there is nothing worth saving.
/// Tolerances, as shares of a mesh's size. The finest changes nothing; past the coarsest, limbs and horns would go.
constexpr float FINEST = 0.002f;
constexpr float COARSEST = 0.04f;
constexpr float STEP_BETWEEN_LEVELS = 1.3f;
constexpr std::size_t FIRST_SWEEP = 64;

using Triangle = std::array<std::uint32_t, 3>;

/// Moves the two-sided sheets (leaves, fins) to the end, and returns how many indices come before them. Such a sheet
/// has no border that would hold its outline, so it could be collapsed to nothing without moving its surface.
std::size_t PutSheetsLast(std::vector<std::uint32_t>& indices) {
    const auto key = [](Triangle triangle) {
        std::ranges::sort(triangle);
        return triangle;
    };
    std::vector<Triangle> triangles;
    std::multiset<Triangle> keys;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        keys.insert(key(triangles.emplace_back(Triangle{indices[i], indices[i + 1], indices[i + 2]})));
    }
    const auto sheets = std::ranges::stable_partition(triangles, [&](Triangle t) { return keys.count(key(t)) == 1; });
    indices.clear();
    for (const Triangle& triangle : triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());
    return indices.size() - 3 * sheets.size();
}

/// Collapses edges until the next would move the surface by more than a `share` of the mesh's size. The corners that
/// stay are unchanged, so they keep their place in the texture and their bones.
Mesh Simplified(const Mesh& mesh, float share) {
    Mesh coarse{.indices = mesh.indices, .texture = mesh.texture, .materialName = mesh.materialName};
    const std::size_t solid = PutSheetsLast(coarse.indices);
    const std::size_t kept =
        meshopt_simplify(coarse.indices.data(), coarse.indices.data(), solid, &mesh.vertices[0].position.x,
                         mesh.vertices.size(), sizeof(MeshVertex), 0, share, 0, nullptr);
    coarse.indices.erase(coarse.indices.begin() + static_cast<std::ptrdiff_t>(kept),
                         coarse.indices.begin() + static_cast<std::ptrdiff_t>(solid));
    constexpr std::uint32_t UNUSED = ~0U;
    std::vector<std::uint32_t> newIndexOf(mesh.vertices.size(), UNUSED);
    for (std::uint32_t& index : coarse.indices) {
        if (newIndexOf[index] == UNUSED) {
            newIndexOf[index] = static_cast<std::uint32_t>(coarse.vertices.size());
            coarse.vertices.push_back(mesh.vertices[index]);
            if (!mesh.skin.empty()) coarse.skin.push_back(mesh.skin[index]);
        }
        index = newIndexOf[index];
    }
    coarse.isFlat = mesh.isFlat && IsFlat(coarse);  // Collapsing an edge may join the corners of two faces.
    return coarse;
}

}  // namespace

const Mesh& MeshDetail::Pick(const Asset<Model>& model, const Mesh& mesh, float tolerance) {
    const Vector3 size = model->bounds.Size();
    const float share = std::min(tolerance / std::max({size.x, size.y, size.z}), COARSEST);
    if (!(share >= FINEST) || mesh.indices.size() < 3 * FEWEST_TRIANGLES)
        return mesh;  // NOLINT(bugprone-return-const-ref-from-parameter): the mesh belongs to the model.

    if (_copies.size() >= _sweepAt) {
        // Copies of models that have been unloaded would otherwise wait for a mesh at the same address.
        std::erase_if(_copies, [](const auto& entry) { return entry.second.model.expired(); });
        _sweepAt = std::max<std::size_t>(2 * _copies.size(), FIRST_SWEEP);
    }
    Copies& copies = _copies[&mesh];
    if (copies.model.expired()) copies = {model};
    const int level = Math::FloorToInt(std::log(share / FINEST) / std::log(STEP_BETWEEN_LEVELS));
    const auto [copy, isNew] = copies.byLevel.try_emplace(level);
    if (isNew) copy->second = Simplified(mesh, FINEST * std::pow(STEP_BETWEEN_LEVELS, static_cast<float>(level)));
    return copy->second;
}

}  // namespace Engine
