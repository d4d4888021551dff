/*
 * Cuts merged meshes into patches of triangles and hands over those in view as one batch. Adding a
 * mesh appends it to a shared stream, then reorders its indices so that each patch is one unbroken
 * run. Culling tests the patches' boxes and joins the visible runs into one index list, sent again
 * only when some patch has entered or left the view.
 */
#include "engine/render/passes/scenery_batch.h"

#include <map>

namespace Engine {
namespace {

constexpr float PATCH_SIDE = 5.0f;
constexpr float ROOM_TO_SWAY = 0.3f;

}  // namespace

void SceneryBatch::Add(const Mesh& mesh, const Matrix4& world) {
    _texture = mesh.texture;
    const std::size_t firstIndex = _stream.indices.size();
    _stream.Append(mesh, RelativeTo(_origin, world));

    // The grid follows the model's own axes, which keeps the boxes tight however the model is turned.
    struct Group {
        Bounds bounds;
        std::vector<std::uint32_t> indices;
    };
    const Vector3 scale(glm::length(world[0]), glm::length(world[1]), glm::length(world[2]));
    // The box is in the model's units, so the margin is divided by the scale: at scale 2 it is
    // 0.15, which is 0.3 in the world. The floor of 0.001 prevents a division by zero on a
    // flattened axis.
    const Vector3 margin = ROOM_TO_SWAY / glm::max(scale, 0.001f);
    std::map<std::pair<int, int>, Group> groups;
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        Bounds triangle;
        for (std::size_t corner = at; corner < at + 3; ++corner)
            triangle.Include(mesh.vertices[mesh.indices[corner]].position);
        const Vector3 place = triangle.Center() * scale / PATCH_SIDE;
        // Height is no part of the key, so a patch is a column. With scale 2, a triangle centred
        // at x = 4 gives 8 / 5 = 1.6 and goes to column 2.
        Group& group = groups[{Math::RoundToInt(place.x), Math::RoundToInt(place.z)}];
        group.bounds.Include(Bounds{triangle.min - margin, triangle.max + margin});
        const auto streamed = std::span(_stream.indices).subspan(firstIndex + at, 3);
        group.indices.insert(group.indices.end(), streamed.begin(), streamed.end());
    }

    // The groups hold copies of this mesh's indices, so its stretch of the stream can be cut off
    // and rewritten patch by patch.
    _stream.indices.resize(firstIndex);
    for (const auto& [place, group] : groups) {
        _patches.push_back({OrientedBox(group.bounds, world), _stream.indices.size(), group.indices.size()});
        _stream.indices.insert(_stream.indices.end(), group.indices.begin(), group.indices.end());
    }
}

std::optional<MeshBatch> SceneryBatch::Cull(const Frustum& frustum, LayerMask layers) {
    if (!layers.Contains(_layer)) return std::nullopt;
    bool hasChanged = false;
    for (Patch& patch : _patches) {
        const bool isSeen = frustum.Sees(patch.box);
        hasChanged |= std::exchange(patch.isSeen, isSeen) != isSeen;
    }

    if (hasChanged) {
        // Patches start unseen, so the first change means that one came into view; until then
        // nothing is uploaded. The vertices then leave memory, which is why no mesh can be added
        // afterwards.
        if (!_geometry) {
            _uploadedBytes = _stream.vertices.size() * sizeof(MeshVertex);
            _geometry.emplace().SetVertices(std::exchange(_stream.vertices, {}));
        }
        _seenIndices.clear();
        for (const Patch& patch : _patches) {
            const auto indices = std::span(_stream.indices).subspan(patch.firstIndex, patch.indexCount);
            if (patch.isSeen) _seenIndices.insert(_seenIndices.end(), indices.begin(), indices.end());
        }
        _geometry->SetIndices(_seenIndices);
    }
    if (_seenIndices.empty()) return std::nullopt;
    return MeshBatch{_surface, &*_geometry, 0, static_cast<std::uint32_t>(_seenIndices.size()), _origin};
}

std::size_t SceneryBatch::HeldBytes() const {
    const std::size_t indices = _stream.indices.size() + 2 * _seenIndices.size();  // The seen ones on both sides.
    // The upload empties the stream's vertices as it sets the uploaded size, so they are counted
    // once, on one side or the other.
    return _uploadedBytes + _stream.vertices.size() * sizeof(MeshVertex) + indices * sizeof(std::uint32_t);
}

}  // namespace Engine
