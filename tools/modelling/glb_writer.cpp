/*
 * Encodes a model as a binary glTF file, or a texture as a PNG. Document fills one tinygltf model
 * in its constructor: the mesh, the material, the skin and then the clips, all of which append
 * their data to a single buffer and refer to each other by index. X is mirrored on the way out,
 * which affects positions, normals, rotations, bounds and the winding of triangles alike. Files
 * are written only when their bytes differ from what is on disk.
 */
#include "modelling/glb_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>
#include <stdexcept>

namespace Modelling {
namespace {

constexpr int FLOAT = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int BYTE = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
// For views that hold neither vertices nor indices: images, inverse bind matrices and animation
// data.
constexpr int NO_TARGET = 0;

glm::vec3 Mirror(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}

// Mirroring x keeps turns about x and reverses those about y and z. The result is in glTF's order,
// x, y, z, w, and is normalized because glTF requires unit quaternions.
glm::vec4 Mirror(glm::quat q) {
    return glm::normalize(glm::vec4(q.x, -q.y, -q.z, q.w));
}

// Clamping first keeps colours brighter than 1 from wrapping around: 1.2 gives 255, not 50.
glm::u8vec4 ToBytes(glm::vec3 color, float alpha = 1) {
    return glm::round(glm::clamp(glm::vec4(color, alpha), 0.0f, 1.0f) * 255.0f);
}

// The texture must hold width times height pixels. Alpha is dropped, as the image has three
// channels.
std::vector<unsigned char> EncodePng(const Texture& texture) {
    tinygltf::Image image;
    image.width = texture.width;
    image.height = texture.height;
    image.component = 3;
    image.bits = 8;
    image.pixel_type = BYTE;
    for (glm::vec3 pixel : texture.pixels) {
        const glm::u8vec4 bytes = ToBytes(pixel);
        image.image.insert(image.image.end(), {bytes.r, bytes.g, bytes.b});
    }
    // The library only offers its encoder as a data URI; a .glb should hold the plain bytes.
    const std::string folder;
    const std::string name = "texture.png";
    std::vector<unsigned char> png;
    std::string uri;
    std::string mimeType;
    if (!tinygltf::WriteImageData(&folder, &name, &image, true, &uri, nullptr) ||
        !tinygltf::DecodeDataURI(&png, mimeType, uri, 0, false)) {
        throw std::runtime_error("cannot encode the texture");
    }
    return png;
}

/// Lays one model out as a glTF document. Node 0 is the mesh, and joint n is node n + 1.
class Document {
public:
    // The order matters. The buffer must exist before anything is added, the mesh must create node
    // 0 before the joints take the nodes after it, and clips address those joints by number.
    explicit Document(const Model& model) : _model(model) {
        _gltf.asset.generator = "Tarnwick";
        _gltf.buffers.emplace_back();
        _gltf.scenes.emplace_back().nodes = {0};
        _gltf.defaultScene = 0;
        AddMesh();
        AddMaterial();
        if (!model.joints.empty()) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    std::string Encode() {
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        // Images already lie in the buffer as PNG bytes, so the library has none to write itself.
        writer.SetImageWriter(nullptr, nullptr);
        if (!writer.WriteGltfSceneToStream(&_gltf, stream, false, true)) {
            throw std::runtime_error("cannot encode " + _model.name);
        }
        return stream.str();
    }

private:
    template <typename T>
    int AddView(const std::vector<T>& values, int target) {
        std::vector<unsigned char>& data = _gltf.buffers[0].data;
        tinygltf::BufferView& view = _gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = values.size() * sizeof(T);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        // Pads to a multiple of 4, since glTF wants accessors aligned to their component size. 6
        // bytes of data leave the next view starting at 8, while byteLength remains 6.
        data.resize((data.size() + 3) / 4 * 4);
        return static_cast<int>(_gltf.bufferViews.size() - 1);
    }

    template <typename T>
    int AddAccessor(const std::vector<T>& values, int type, int componentType, int target = NO_TARGET) {
        // AddView does not touch the accessors, so this reference stays valid. The new accessor is
        // the last one, which callers rely on when they set its bounds or flags through back().
        tinygltf::Accessor& accessor = _gltf.accessors.emplace_back();
        accessor.bufferView = AddView(values, target);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return static_cast<int>(_gltf.accessors.size() - 1);
    }

    template <typename Read>
    int AddAttribute(int type, int componentType, Read read) {
        // The element type is whatever `read` returns, so it has to agree with the type and
        // component type passed along.
        std::vector<decltype(read(Vertex{}))> values;
        for (const Vertex& vertex : _model.mesh.vertices) values.push_back(read(vertex));
        return AddAccessor(values, type, componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
    }

    int AddIndices() {
        constexpr int TARGET = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
        std::vector<uint32_t> indices = _model.mesh.indices;
        // Mirroring turns triangles inside out, and swapping two corners turns them back: 0, 1, 2
        // becomes 0, 2, 1. The indices must come in threes.
        for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        // Narrow indices serve meshes of fewer than 65535 vertices. That keeps clear of the index
        // 65535, which glTF reserves for primitive restart.
        if (_model.mesh.vertices.size() >= UINT16_MAX) {
            return AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TARGET);
        }
        const std::vector<uint16_t> narrow(indices.begin(), indices.end());
        return AddAccessor(narrow, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TARGET);
    }

    void AddMesh() {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = 0;
        primitive.indices = AddIndices();
        auto& attributes = primitive.attributes;
        attributes["POSITION"] =
            AddAttribute(TINYGLTF_TYPE_VEC3, FLOAT, [](const Vertex& v) { return Mirror(v.position); });
        // glTF requires bounds for positions, and they must match the mirrored data, so the ends
        // of x change places: -1 to 3 becomes -3 to 1. This has to come before the next attribute
        // is added, while back() is still the positions.
        const Bounds bounds = _model.mesh.GetBounds();
        _gltf.accessors.back().minValues = {-bounds.max.x, bounds.min.y, bounds.min.z};
        _gltf.accessors.back().maxValues = {-bounds.min.x, bounds.max.y, bounds.max.z};
        attributes["NORMAL"] =
            AddAttribute(TINYGLTF_TYPE_VEC3, FLOAT, [](const Vertex& v) { return Mirror(v.normal); });
        attributes["COLOR_0"] =
            AddAttribute(TINYGLTF_TYPE_VEC4, BYTE, [](const Vertex& v) { return ToBytes(v.color, v.alpha); });
        // Makes readers take the bytes as fractions, 255 as 1.
        _gltf.accessors.back().normalized = true;
        if (!_model.texture.pixels.empty()) {
            attributes["TEXCOORD_0"] = AddAttribute(TINYGLTF_TYPE_VEC2, FLOAT, [](const Vertex& v) { return v.uv; });
        }
        if (!_model.joints.empty()) {
            attributes["JOINTS_0"] =
                AddAttribute(TINYGLTF_TYPE_VEC4, BYTE, [](const Vertex& v) { return v.binding.joints; });
            attributes["WEIGHTS_0"] =
                AddAttribute(TINYGLTF_TYPE_VEC4, FLOAT, [](const Vertex& v) { return v.binding.weights; });
        }
        tinygltf::Mesh& mesh = _gltf.meshes.emplace_back();
        mesh.name = _model.name;
        mesh.primitives = {primitive};
        tinygltf::Node& node = _gltf.nodes.emplace_back();
        node.name = _model.name;
        node.mesh = 0;
    }

    void AddMaterial() {
        tinygltf::Material& material = _gltf.materials.emplace_back();
        material.name = _model.name;
        material.pbrMetallicRoughness.metallicFactor = 0;
        // Without a texture the surface is coloured by its vertices alone, and AddMesh leaves out
        // the texture coordinates on the same condition.
        if (_model.texture.pixels.empty()) return;
        material.pbrMetallicRoughness.baseColorTexture.index = 0;
        tinygltf::Image& image = _gltf.images.emplace_back();
        image.mimeType = "image/png";
        image.bufferView = AddView(EncodePng(_model.texture), NO_TARGET);
        _gltf.textures.emplace_back().source = 0;
    }

    glm::vec3 RestOffset(size_t index) const {
        const Joint& joint = _model.joints[index];
        // Joints are stored with positions in the whole model, but glTF nodes are placed relative
        // to their parent. AddClip uses the same offsets, so animated and resting joints agree.
        return joint.parent < 0 ? joint.position : joint.position - _model.joints[joint.parent].position;
    }

    void AddSkin() {
        tinygltf::Skin& skin = _gltf.skins.emplace_back();
        std::vector<glm::mat4> inverseBinds;
        for (size_t i = 0; i < _model.joints.size(); i++) {
            const Joint& joint = _model.joints[i];
            const int nodeIndex = static_cast<int>(i + 1);
            const glm::vec3 offset = Mirror(RestOffset(i));
            // A parent's node is looked up as soon as its child is added, so parents must come
            // before their children in the model. Joints without a parent go straight into the
            // scene.
            tinygltf::Node& node = _gltf.nodes.emplace_back();
            node.name = joint.name;
            node.translation = {offset.x, offset.y, offset.z};
            (joint.parent < 0 ? _gltf.scenes[0].nodes : _gltf.nodes[joint.parent + 1].children).push_back(nodeIndex);
            skin.joints.push_back(nodeIndex);
            // Joints have no rotation or scale at rest, so undoing the bind pose only takes moving
            // back by the joint's position.
            inverseBinds.push_back(glm::translate(glm::mat4(1), -Mirror(joint.position)));
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, FLOAT);
        _gltf.nodes[0].skin = 0;
    }

    int AddTimes(float duration, size_t count) {
        // Each entry starts as the full duration and all but the last are scaled down: three
        // frames over 2 seconds fall at 0, 1 and 2. The last is thus exact, and a single frame
        // avoids dividing by zero. There must be at least one frame.
        std::vector<float> times(count, duration);
        for (size_t i = 0; i + 1 < count; i++) times[i] *= static_cast<float>(i) / static_cast<float>(count - 1);
        const int accessor = AddAccessor(times, TINYGLTF_TYPE_SCALAR, FLOAT);
        _gltf.accessors.back().minValues = {times.front()};
        _gltf.accessors.back().maxValues = {times.back()};
        return accessor;
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation& animation = _gltf.animations.emplace_back();
        animation.name = clip.name;
        // All channels of the clip share these times, so each pose list must be as long as the
        // frame list.
        const int times = AddTimes(clip.duration, clip.frames.size());
        for (size_t joint = 0; joint < _model.joints.size(); joint++) {
            const auto addChannel = [&](const char* path, int type, bool keepAtRest, auto read) {
                std::vector<decltype(read(JointPose{}))> values;
                for (const Pose& pose : clip.frames) values.push_back(read(pose[joint]));
                // The rest value goes through the same `read`, so that it is compared after
                // mirroring. A channel that stays at rest throughout is left out, and the node's
                // own transform applies instead.
                const auto isAtRest = [rest = read(JointPose{})](const auto& value) { return value == rest; };
                if (!keepAtRest && std::ranges::all_of(values, isAtRest)) return;
                tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
                // The index is taken before the sampler is added, so it points to the one created
                // just below.
                channel.sampler = static_cast<int>(animation.samplers.size());
                channel.target_node = static_cast<int>(joint + 1);
                channel.target_path = path;
                tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
                sampler.input = times;
                sampler.output = AddAccessor(values, type, FLOAT);
            };
            // The root always has one channel, so that even a still clip has its length.
            addChannel("translation", TINYGLTF_TYPE_VEC3, joint == 0,
                       [&](const JointPose& pose) { return Mirror(RestOffset(joint) + pose.offset); });
            addChannel("rotation", TINYGLTF_TYPE_VEC4, false, [](const JointPose& p) { return Mirror(p.rotation); });
            addChannel("scale", TINYGLTF_TYPE_VEC3, false, [](const JointPose& pose) { return pose.scale; });
        }
    }

    const Model& _model;
    tinygltf::Model _gltf;
};

void WriteIfChanged(const std::filesystem::path& file, const std::string& bytes) {
    std::ostringstream present;
    // A file that does not exist reads as empty, and so counts as different from any real content.
    present << std::ifstream(file, std::ios::binary).rdbuf();
    // Leaving an equal file alone preserves its modification time, which spares whatever depends
    // on it from being redone.
    if (present.view() == bytes) return;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so an error in writing them shows up in the check that
    // follows.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

std::string EncodeGlb(const Model& model) {
    // An empty mesh is refused here, before any part of the document is built.
    if (model.mesh.indices.empty()) throw std::runtime_error(model.name + " has no triangles");
    return Document(model).Encode();
}

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    WriteIfChanged(file, EncodeGlb(model));
}

void WritePng(const Texture& texture, const std::filesystem::path& file) {
    const std::vector<unsigned char> png = EncodePng(texture);
    WriteIfChanged(file, {png.begin(), png.end()});
}

}  // namespace Modelling
