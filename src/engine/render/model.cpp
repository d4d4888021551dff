/*
 * Turns model files into shared models and governs when they are read and let go. `Model::Load`
 * takes the packed form if it matches the file's bytes, and otherwise parses the file.
 * `LazyModel::FromContent` gives all users of a path one `Residency`, which loads on the first
 * `Get` and reports its size on each later one. `Release` drops the model but not the residency,
 * so the next `Get` loads it again.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/graphics_memory.h"
#include "engine/render/model_packer.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Gives all corners at one place the mean of their normals.
void ShareHullNormals(std::vector<MeshVertex>& vertices) {
    // Places are compared on a grid of 1/2048 unit, so that tiny differences do not part corners:
    // 0.5 and 0.50001 both round to step 1024.
    constexpr float STEPS_PER_UNIT = 2048.0f;
    using Place = std::tuple<int, int, int>;
    std::vector<std::pair<Place, MeshVertex*>> corners;
    corners.reserve(vertices.size());
    for (MeshVertex& vertex : vertices) {
        const glm::ivec3 place(glm::round(vertex.position * STEPS_PER_UNIT));
        corners.emplace_back(Place(place.x, place.y, place.z), &vertex);
    }
    // Brings equal places side by side, so that the loop below can take each run of them in one
    // pass. The pointers lead into `vertices`, which must not grow meanwhile.
    std::ranges::sort(corners);

    for (auto first = corners.begin(); first != corners.end();) {
        const auto last =
            std::find_if(first, corners.end(), [&](auto& corner) { return corner.first != first->first; });
        const Vector3 sum = std::accumulate(first, last, Vector3(0.0f),
                                            [](Vector3 total, auto& corner) { return total + corner.second->normal; });
        // Normals (1, 0, 0) and (0, 1, 0) sum to length 1.41 and give about (0.71, 0.71, 0).
        // Opposite ones cancel to 0, and dividing by that would give no direction, so each such
        // corner keeps its own normal.
        const float length = glm::length(sum);
        for (; first != last; ++first)
            first->second->hullNormal = length > 0.01f ? sum / length : first->second->normal;
    }
}

/// The model as it was packed when the game was built, if that was made from these very bytes. A file given at launch
/// in place of a shipped one is read as it is; any other that its packed form does not fit is worth a warning.
std::optional<Model> ReadPacked(const ResourceFile& source, std::span<const std::uint8_t> glb) {
    static constexpr std::string_view EXTENSIONS[] = {ModelPacker::EXTENSION};
    const std::string name = source.resourcePath + std::string(source.extension);
    const std::optional<ResourceFile> file = Resources::Locate(std::string(ModelPacker::FOLDER) + name, EXTENSIONS);
    if (!file) return std::nullopt;
    const std::optional<std::string> packed = Files::Read(file->file);
    // A packed file that cannot be read is treated like a damaged one.
    ModelPacker::Unpacked unpacked =
        packed ? ModelPacker::Unpack(*packed, glb) : ModelPacker::Unpacked{ModelPacker::EFault::Damaged};
    switch (unpacked.fault) {
        case ModelPacker::EFault::None: return std::move(unpacked.model);
        case ModelPacker::EFault::Stale:
            if (!source.isGivenAtLaunch) Log::Warning(name + ": its packed form is out of date; the file is read");
            break;
        case ModelPacker::EFault::Damaged: Log::Warning(name + ": its packed form is damaged; the file is read"); break;
    }
    // Any fault ends here, and `Load` then parses the source: a bad packed form costs time, not
    // the model.
    return std::nullopt;
}

}  // namespace

Asset<Model> Model::Load(const ResourceFile& file) {
    const std::string bytes = file.ReadBytes();
    const std::span glb(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (std::optional<Model> packed = ReadPacked(file, glb)) return std::make_shared<Model>(std::move(*packed));
    try {
        return std::make_shared<Model>(FromGlb(glb));
    } catch (const std::exception& error) {
        // `FromGlb` sees only bytes, so the file's name is added to its message here.
        throw ContentError(file.file.string() + ": " + error.what());
    }
}

void Model::Finish() {
    // Starts afresh, so that a second call does not keep the reach of vertices that have since
    // moved.
    bounds = {};
    for (Mesh& mesh : meshes) {
        ShareHullNormals(mesh.vertices);
        for (const MeshVertex& vertex : mesh.vertices) bounds.Include(vertex.position);
    }
}

// The first match wins. The pointer leads into `clips` and is void once that vector reallocates.
const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Mesh& mesh : meshes) count += mesh.indices.size() / 3;
    return count;
}

/// One model file as the renderers that name it share it.
class LazyModel::Residency : public GraphicsResource {
public:
    explicit Residency(std::string path) : _path(std::move(path)) {}

    // A failed load is remembered, so a malformed file is not read again at every call.
    const Asset<Model>& Get() {
        if (!_model && !_isMalformed) {
            _model = Resources::Load<Model>(_path);
            _isMalformed = !_model;
            if (_model) _bytes = BytesOf(*_model);
        }
        // Runs on every call, not just after a load, so that each use is noted.
        if (_model) Hold(_bytes);
        return _model;
    }

    void Release() const override {
        // Needs the pointer that `_model` still holds, so it comes before the reset.
        Resources::Unload(_model.get());
        _model.reset();
        Unlist();
    }

private:
    // Counts the meshes' vertices, skin and indices; textures, clips and bones are not included.
    static std::size_t BytesOf(const Model& model) {
        std::size_t bytes = sizeof(Model);
        for (const Mesh& mesh : model.meshes) {
            bytes += mesh.vertices.size() * sizeof(MeshVertex) + mesh.skin.size() * sizeof(SkinWeights) +
                     mesh.indices.size() * sizeof(std::uint32_t);
        }
        return bytes;
    }

    std::string _path;
    mutable Asset<Model> _model;
    std::size_t _bytes = 0;
    bool _isMalformed = false;
};

namespace {

/// The shared residencies, by resource path.
struct Residencies {
    // Weak, so that the map keeps no residency alive after its last user; of void, because
    // `Residency` is private to `LazyModel`.
    std::unordered_map<std::string, std::weak_ptr<void>> byPath;
};

}  // namespace

LazyModel LazyModel::FromContent(const ContentNode& node) {
    LazyModel model;
    if (node.IsNull()) return model;
    const std::string path = node.AsText();
    // A path not met before gets an empty entry here. Locking gives null for that and for an
    // expired one alike, and both are filled below.
    std::weak_ptr<void>& known = Global<Residencies>().byPath[path];
    model._residency = std::static_pointer_cast<Residency>(known.lock());
    // A scene names most models many times: the file is looked for only by the first to name it.
    if (!model._residency) {
        // A missing file is thus reported when the content is read, not when the model is first
        // drawn.
        if (!Resources::Locate(path, Model::EXTENSIONS)) node.Fail("no model at '" + path + "'");
        model._residency = std::make_shared<Residency>(path);
        known = model._residency;
    }
    return model;
}

const Asset<Model>& LazyModel::Get() const {
    return _residency ? _residency->Get() : _given;
}

}  // namespace Engine
