#pragma once

#include <optional>
#include <vector>

#include "engine/render/passes/mesh_stream.h"
#include "engine/render/passes/painter.h"

namespace Engine {

/// The scenery of one cell that shares a surface and a layer. Its vertices stay on the graphics card; its triangles
/// are grouped into small patches, and only the patches in sight are drawn.
class SceneryBatch {
public:
    SceneryBatch(Surface surface, int layer, Vector3 origin) : _surface(surface), _layer(layer), _origin(origin) {}

    bool Takes(const Surface& surface, int layer) const { return surface == _surface && layer == _layer; }
    /// Only before the first call of Cull.
    void Add(const Mesh& mesh, const Matrix4& world);
    /// What the camera sees of it, if anything.
    std::optional<MeshBatch> Cull(const Frustum& frustum, LayerMask layers);
    /// In memory and on the graphics card together.
    std::size_t HeldBytes() const;

private:
    /// A run of indices that lie close together.
    struct Patch {
        OrientedBox box;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        bool isSeen = false;
    };

    Surface _surface;
    std::shared_ptr<const Texture> _texture;  ///< The surface's, which outlives the model that it came with.
    int _layer;
    Vector3 _origin;
    MeshStream _stream;
    std::vector<Patch> _patches;
    std::optional<Gl::Geometry> _geometry;
    std::size_t _uploadedBytes = 0;
    std::vector<std::uint32_t> _seenIndices;
};

}  // namespace Engine
