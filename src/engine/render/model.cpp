#include "engine/render/model.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Gives all corners at one place the mean of their normals.
void ShareHullNormals(std::vector<MeshVertex>& vertices) {
    constexpr float STEPS_PER_UNIT = 2048.0f;
    using Place = std::tuple<int, int, int>;
    std::vector<std::pair<Place, MeshVertex*>> corners;
    corners.reserve(vertices.size());
    for (MeshVertex& vertex : vertices) {
        const glm::ivec3 place(glm::round(vertex.position * STEPS_PER_UNIT));
        corners.emplace_back(Place(place.x, place.y, place.z), &vertex);
    }
    std::ranges::sort(corners);

    for (auto first = corners.begin(); first != corners.end();) {
        const auto last =
            std::find_if(first, corners.end(), [&](auto& corner) { return corner.first != first->first; });
        const Vector3 sum = std::accumulate(first, last, Vector3(0.0f),
                                            [](Vector3 total, auto& corner) { return total + corner.second->normal; });
        const float length = glm::length(sum);
        for (; first != last; ++first)
            first->second->hullNormal = length > 0.01f ? sum / length : first->second->normal;
    }
}

}  // namespace

Asset<Model> Model::Load(const ResourceFile& file) {
    const std::string bytes = file.ReadBytes();
    try {
        return std::make_shared<Model>(FromGlb({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    } catch (const std::exception& error) {
        throw ContentError(file.file.string() + ": " + error.what());
    }
}

void Model::Finish() {
    bounds = {};
    for (Mesh& mesh : meshes) {
        ShareHullNormals(mesh.vertices);
        for (const MeshVertex& vertex : mesh.vertices) bounds.Include(vertex.position);
    }
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Mesh& mesh : meshes) count += mesh.indices.size() / 3;
    return count;
}

LazyModel LazyModel::FromContent(const ContentNode& node) {
    LazyModel model;
    if (node.IsNull()) return model;
    if (!Resources::Locate(node.AsText(), Model::EXTENSIONS)) node.Fail("no model at '" + node.AsText() + "'");
    model._unreadPath = node.AsText();
    return model;
}

const Asset<Model>& LazyModel::Get() const {
    if (!_unreadPath.empty()) _model = Resources::Load<Model>(std::exchange(_unreadPath, {}));
    return _model;
}

}  // namespace Engine
