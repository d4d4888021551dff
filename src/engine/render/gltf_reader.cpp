/*
 * Turns the bytes of a binary glTF file into a left-handed Model of bones, meshes, textures and
 * clips. Both FromGlb overloads go through ReadGlb, which parses with pictures left encoded and
 * gives the parsed file to a GltfReader for one pass. That pass reads the skeleton first, since
 * meshes and clips refer to nodes by bone number and rigid meshes are placed by the rest matrices.
 * Numbers come out of the buffers through Elements, which checks an accessor's bounds once when it
 * is built, and references between tables go through Pick, so a bad index or length ends in an
 * exception.
 */
#include <fmt/format.h>

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "engine/render/model.h"
#include "engine/render/picture_files.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// The index is signed because the parser marks an absent reference with -1, which must fail here
// instead of wrapping to a huge position. The result refers into `items`, so it lasts only as long
// as that vector is neither destroyed nor resized.
template <typename T>
const T& Pick(const std::vector<T>& items, int index, const char* what) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, index));
    }
    return items[index];
}

// glTF is right-handed. Mirroring x makes it left-handed and keeps "up" and "forward".
Vector3 MirrorPoint(const Vector3& point) {
    return {-point.x, point.y, point.z};
}
// Mirroring x reverses turns about y and z but not those about x. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), the same turn the other way.
Vector4 MirrorRotation(const Vector4& xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}
// The mirror is its own inverse, so mirroring on both sides takes left-handed points in and gives
// left-handed points out. Products survive it: mirrored parent times mirrored child equals the
// mirrored product, so each node can be converted by itself.
Matrix4 MirrorMatrix(const Matrix4& matrix) {
    Matrix4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    return mirror * matrix * mirror;
}

template <typename T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    // Copied byte by byte, because a file's offset need not be aligned for T.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // A normalized integer is a fraction of its type's largest value: an unsigned byte of 51 gives
    // 51 / 255 = 0.2.
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

// Reads an unsigned integer without passing through float, which holds every whole number exactly
// only up to 16,777,216.
template <typename T>
std::uint32_t ReadWhole(const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

/// Checks a number that the file uses as an index into `count` things.
std::uint32_t ToIndex(float number, std::size_t count, const char* what) {
    // The condition is written as a negated "in range" so that NaN, for which both comparisons are
    // false, is refused too. With a count of 4, 3 passes and 4 throws; a count of zero refuses
    // everything.
    if (!(number >= 0.0f && number < static_cast<float>(count))) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, number));
    }
    return static_cast<std::uint32_t>(number);
}

/// The elements of one accessor, checked against the buffer that holds them.
class Elements {
public:
    // Follows accessor to buffer view to buffer, and proves that the last element ends inside the
    // buffer, so the readers below need only compare an element's number with Count(). An accessor
    // without a buffer view fails in Pick.
    Elements(const tinygltf::Model& file, int index) : _accessor(Pick(file.accessors, index, "accessor")) {
        const tinygltf::BufferView& view = Pick(file.bufferViews, _accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& bytes = Pick(file.buffers, view.buffer, "buffer").data;
        _width = tinygltf::GetNumComponentsInType(_accessor.type);
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        const int stride = _accessor.ByteStride(view);
        // ByteStride gives the packed size when the view names no stride, and -1 for a layout it
        // can't make sense of. Sparse accessors keep replacement values elsewhere, which nothing
        // here reads.
        if (_width <= 0 || _componentSize <= 0 || stride <= 0 || _accessor.sparse.isSparse) {
            throw std::runtime_error(fmt::format("accessor {} has an unsupported layout", index));
        }
        _stride = stride;
        const std::size_t size = bytes.size();
        const std::size_t start = view.byteOffset + _accessor.byteOffset;
        // An empty accessor is refused first, since Count() - 1 would wrap; callers rely on this
        // when they take a last element. Count and both offsets are held to the buffer's size
        // before they enter the sum, which keeps it from overflowing. The last element needs only
        // its own bytes, not a full stride: three float triples with stride 16 from byte 8 need 8
        // + 2 * 16 + 12 = 52 bytes.
        if (Count() == 0 || Count() > size || view.byteOffset > size || _accessor.byteOffset > size ||
            start + (Count() - 1) * _stride + static_cast<std::size_t>(_width * _componentSize) > size) {
            throw std::runtime_error(fmt::format("accessor {} reaches outside its buffer", index));
        }
        _data = bytes.data() + start;
    }

    std::size_t Count() const { return _accessor.count; }

    /// One number of one element, or `missing` when the elements are narrower than that.
    float Number(std::size_t element, int component = 0, float missing = 0.0f) const {
        // Tested before the width, so that `missing` stands in only for an absent component and
        // never hides an accessor that is shorter than the others of its mesh.
        if (element >= Count()) throw std::runtime_error("an accessor has too few elements");
        if (component >= _width) return missing;
        const unsigned char* bytes = _data + element * _stride + static_cast<std::size_t>(component * _componentSize);
        switch (_accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, _accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, _accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, _accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, _accessor.normalized);
            default: return ReadNumber<std::uint32_t>(bytes, false);
        }
    }

    // Up to four components; x, y and z default to zero and w to `missingW`. An element past the
    // end skips the quick path and reaches Number, which throws.
    Vector4 Vector(std::size_t element, float missingW = 0.0f) const {
        if (_accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT && element < Count()) {
            // Most of a model is floats, read here without a choice of type for each number.
            Vector4 vector(0.0f, 0.0f, 0.0f, missingW);
            // A triple overwrites 12 bytes and leaves `missingW` in place. The limit of four keeps
            // a wider element, such as a matrix, from writing past the vector.
            std::memcpy(&vector, _data + element * _stride,
                        static_cast<std::size_t>(std::min(_width, 4)) * sizeof(float));
            return vector;
        }
        return {Number(element, 0), Number(element, 1), Number(element, 2), Number(element, 3, missingW)};
    }

    /// An element that indexes one of `count` things.
    std::uint32_t Index(std::size_t element, std::size_t count, const char* what) const {
        std::uint32_t index = 0;
        // Two- and four-byte indices are read whole, both for speed and so that one above
        // 16,777,216 isn't rounded to its neighbour. Other types, such as bytes, go through Number
        // and ToIndex.
        if (element < Count() && _accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            index = ReadWhole<std::uint16_t>(_data + element * _stride);
        } else if (element < Count() && _accessor.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
            index = ReadWhole<std::uint32_t>(_data + element * _stride);
        } else {
            return ToIndex(Number(element), count, what);
        }
        if (index >= count) throw std::runtime_error(fmt::format("there is no {} {}", what, index));
        return index;
    }

    Matrix4 Matrix(std::size_t element) const {
        Matrix4 matrix;
        // Both glTF and glm store matrices column by column, so cell 13 lands in matrix[3][1], the
        // y of the translation.
        for (int cell = 0; cell < 16; ++cell) matrix[cell / 4][cell % 4] = Number(element, cell);
        return matrix;
    }

private:
    // This reference and the pointer below look into the parsed file, which must outlive the
    // Elements and stay unchanged.
    const tinygltf::Accessor& _accessor;
    const unsigned char* _data = nullptr;
    std::size_t _stride = 0;
    int _width = 0;
    int _componentSize = 0;
};

/// Whether a vertex lies at a finite place that is not absurdly far, so that the sums made of it stay in range.
bool IsNearby(const MeshVertex& vertex) {
    constexpr float FARTHEST = 100000.0f;
    // NaN fails the comparison just as infinity does, so neither gets through.
    return glm::all(glm::lessThanEqual(glm::abs(vertex.position), Vector3(FARTHEST)));
}

// A node gives its place either as one matrix or as separate parts; parts that are absent keep
// what the pose already has. The result is relative to the parent node.
BonePose ReadRestPose(const tinygltf::Node& node) {
    BonePose pose;
    if (node.matrix.size() == 16) {
        Vector3 skew;
        Vector4 perspective;
        // Mirrored before it is taken apart, so that the parts come out left-handed and need no
        // mirroring of their own. Skew and perspective have no place in a BonePose and are
        // dropped.
        const Matrix4 matrix = MirrorMatrix(Matrix4(glm::make_mat4(node.matrix.data())));
        glm::decompose(matrix, pose.scale, pose.rotation, pose.position, skew, perspective);
    }
    if (node.translation.size() == 3) pose.position = MirrorPoint(Vector3(glm::make_vec3(node.translation.data())));
    // Scale needs no mirroring: flipping x before and after a stretch along the axes cancels out.
    if (node.scale.size() == 3) pose.scale = Vector3(glm::make_vec3(node.scale.data()));
    if (node.rotation.size() == 4) {
        const Vector4 turn = MirrorRotation(Vector4(glm::make_vec4(node.rotation.data())));
        // The quaternion's constructor takes w first, while the file stores it last.
        pose.rotation = Quaternion(turn.w, turn.x, turn.y, turn.z);
    }
    return pose;
}

/// Turns a parsed file into a Model.
class GltfReader {
public:
    // `file` is kept by reference and must outlive the reader. A bone of -1 marks a node not yet
    // visited, and a null `pictures` means that nobody wants the encoded pictures.
    GltfReader(const tinygltf::Model& file, std::vector<ModelPicture>* pictures)
        : _file(file), _boneOfNode(file.nodes.size(), -1), _textures(file.textures.size()), _pictures(pictures) {}

    // Callable only on a temporary, because it moves the model out and leaves the reader spent.
    Model Read() && {
        ReadSkeleton();
        // Meshes are read once for each node that uses them, not once for each in the file: a mesh
        // shared by two nodes gives two copies, as each may stand elsewhere. A node without a mesh
        // still counts as a bone.
        for (std::size_t node = 0; node < _file.nodes.size(); ++node) {
            if (_file.nodes[node].mesh < 0) continue;
            for (const tinygltf::Primitive& primitive : Pick(_file.meshes, _file.nodes[node].mesh, "mesh").primitives) {
                _model.meshes.push_back(ReadMesh(primitive, static_cast<int>(node)));
            }
        }
        for (const tinygltf::Animation& animation : _file.animations) _model.clips.push_back(ReadClip(animation));
        // Checked only now, after rigid meshes have been moved by their nodes: a vertex at 90,000
        // on a node at 20,000 ends up at 110,000 and is refused, though each number alone would
        // pass.
        for (const Mesh& mesh : _model.meshes) {
            if (!std::ranges::all_of(mesh.vertices, IsNearby)) throw std::runtime_error("a vertex lies out of reach");
        }
        _model.Finish();
        return std::move(_model);
    }

private:
    // Makes every node a bone, numbered so that parents come before their children, then works out
    // the bind matrices. Must run before anything that calls BoneOf or reads `_restMatrices`.
    void ReadSkeleton() {
        std::vector<bool> isChild(_file.nodes.size());
        for (const tinygltf::Node& node : _file.nodes) {
            // ToIndex also keeps a bad child number from writing outside `isChild`, and lets
            // AddBone index nodes by child without a check of its own.
            for (const int child : node.children)
                isChild[ToIndex(static_cast<float>(child), isChild.size(), "node")] = true;
        }
        // A node that is nobody's child is a root, and there may be several.
        for (std::size_t node = 0; node < isChild.size(); ++node) {
            if (!isChild[node]) AddBone(static_cast<int>(node), -1);
        }
        std::vector<Bone>& bones = _model.skeleton.bones;
        // Nodes that form a closed ring are all children, so no root leads to them and they get no
        // bone. The count is what reveals them.
        if (bones.size() != _file.nodes.size()) throw std::runtime_error("its nodes do not form a tree");

        _model.skeleton.ToModelSpace(_model.skeleton.RestPose(), _restMatrices);
        // Vertices placed in model space by a rest matrix are brought back to the bone by its
        // inverse. This suits rigid meshes, which AttachToBone has moved that way; joints listed
        // with matrices in a skin get theirs below.
        for (std::size_t bone = 0; bone < bones.size(); ++bone)
            bones[bone].inverseBind = glm::inverse(_restMatrices[bone]);
        for (const tinygltf::Skin& skin : _file.skins) {
            if (skin.inverseBindMatrices < 0) continue;
            const Elements matrices(_file, skin.inverseBindMatrices);
            for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
                // The file's bind matrices are right-handed, and are mirrored like everything else
                // so that they match the mirrored vertices and poses.
                bones[BoneOf(skin.joints[joint])].inverseBind = MirrorMatrix(matrices.Matrix(joint));
            }
        }
    }

    // Adds a node and, depth first, all below it.
    void AddBone(int node, int parent) {
        // Reaching a node twice means that it has two parents or lies on a loop below a root. As
        // the number is set before the children are visited, a loop stops here instead of
        // recursing for ever.
        if (_boneOfNode[node] >= 0) throw std::runtime_error("its nodes do not form a tree");
        _boneOfNode[node] = static_cast<int>(_model.skeleton.bones.size());
        _model.skeleton.bones.push_back({_file.nodes[node].name, parent, ReadRestPose(_file.nodes[node])});
        for (const int child : _file.nodes[node].children) AddBone(child, _boneOfNode[node]);
    }

    int BoneOf(int node) const { return Pick(_boneOfNode, node, "node"); }

    // Nothing when the primitive lacks the attribute. One that is present but broken throws, so a
    // damaged file isn't taken for one that leaves it out.
    std::optional<Elements> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::nullopt;
        return Elements(_file, found->second);
    }

    // Reads one primitive, placed by the node that uses it. Vertices come first, because the
    // indices and the skin are checked against their number.
    Mesh ReadMesh(const tinygltf::Primitive& primitive, int node) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a mesh is not made of triangles");
        Mesh mesh;
        // White, which changes nothing when multiplied, stands when there is no material or no
        // colour factor.
        Vector4 tint(1.0f);
        if (primitive.material >= 0) {
            const tinygltf::Material& material = Pick(_file.materials, primitive.material, "material");
            const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
            mesh.materialName = material.name;
            if (surface.baseColorFactor.size() == 4) tint = Vector4(glm::make_vec4(surface.baseColorFactor.data()));
            if (surface.baseColorTexture.index >= 0) mesh.texture = TextureAt(surface.baseColorTexture.index);
        }
        mesh.vertices = ReadVertices(primitive, tint);
        mesh.indices = ReadIndices(primitive, mesh.vertices.size());
        // A skinned mesh is placed by its joints, so its own node's matrix isn't applied; any
        // other is moved to its node's place.
        if (const int skin = _file.nodes[node].skin; skin >= 0) {
            mesh.skin = ReadSkin(primitive, Pick(_file.skins, skin, "skin"), mesh.vertices.size());
        } else {
            AttachToBone(mesh, BoneOf(node));
        }
        mesh.isFlat = IsFlat(mesh);
        return mesh;
    }

    std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive, const Vector4& tint) const {
        const auto positions = Attribute(primitive, "POSITION");
        const auto normals = Attribute(primitive, "NORMAL");
        const auto uvs = Attribute(primitive, "TEXCOORD_0");
        const auto colors = Attribute(primitive, "COLOR_0");
        if (!positions) throw std::runtime_error("a mesh has no positions");

        std::vector<MeshVertex> vertices(positions->Count());
        // The positions decide how many vertices there are. Another attribute with fewer elements
        // throws when it runs out, and extra elements are ignored.
        for (std::size_t index = 0; index < vertices.size(); ++index) {
            MeshVertex& vertex = vertices[index];
            vertex.position = MirrorPoint(positions->Vector(index));
            if (normals) vertex.normal = MirrorPoint(normals->Vector(index));
            // glTF measures v from the top of a picture, while textures here have their origin at
            // the lower left: 0.25 becomes 0.75.
            if (uvs) vertex.uv = {uvs->Number(index, 0), 1.0f - uvs->Number(index, 1)};
            // Colours may come without alpha, hence the missing w of 1, which leaves the tint's
            // alpha as it is.
            const Vector4 color = colors ? colors->Vector(index, 1.0f) * tint : tint;
            vertex.color = Color{color.r, color.g, color.b, color.a};
        }
        return vertices;
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const {
        std::vector<std::uint32_t> indices;
        // Without an index list, each three vertices in a row make a triangle, so the list is
        // simply 0, 1, 2 and so on.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0U);
        } else {
            const Elements listed(_file, primitive.indices);
            indices.resize(listed.Count());
            for (std::size_t at = 0; at < indices.size(); ++at) {
                indices[at] = listed.Index(at, vertexCount, "vertex");
            }
        }
        // Must come before the swap, which touches at + 1 and at + 2 and would run past the end of
        // a list of, say, four.
        if (indices.size() % 3 != 0) throw std::runtime_error("a mesh ends in the middle of a triangle");
        // Mirroring turned every triangle inside out.
        for (std::size_t at = 0; at < indices.size(); at += 3) std::swap(indices[at + 1], indices[at + 2]);
        return indices;
    }

    std::vector<SkinWeights> ReadSkin(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin,
                                      std::size_t vertexCount) const {
        const auto joints = Attribute(primitive, "JOINTS_0");
        const auto weights = Attribute(primitive, "WEIGHTS_0");
        if (!joints || !weights) throw std::runtime_error("a skinned mesh has no joints or no weights");

        std::vector<SkinWeights> result(vertexCount);
        for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
            for (int slot = 0; slot < 4; ++slot) {
                // JOINTS_0 counts within the skin's own list, not among the nodes: joint to node
                // to bone takes two lookups. All four slots are checked, even those whose weight
                // is zero; a slot the file leaves out reads as joint 0.
                const int node = skin.joints[ToIndex(joints->Number(vertex, slot), skin.joints.size(), "joint")];
                result[vertex].bones[slot] = static_cast<std::uint16_t>(BoneOf(node));
            }
            const Vector4 shares = weights->Vector(vertex);
            const float sum = shares.x + shares.y + shares.z + shares.w;
            // Scaled so that the shares add up to 1: 0.5 and 0.25 become 0.667 and 0.333. Where
            // they add up to nothing, dividing would give NaN, so the default weights stay.
            if (sum > 0.0f) result[vertex].weights = shares / sum;
        }
        return result;
    }

    /// Moves a rigid mesh to where its node is, and lets it follow the node if anything is animated.
    void AttachToBone(Mesh& mesh, int bone) const {
        const Matrix4& matrix = _restMatrices[bone];
        if (matrix != Matrix4(1.0f)) {
            // Normals need the inverse transpose to stay at right angles to a surface that is
            // stretched unevenly. With x doubled, the direction (1, 1, 0) turns into (0.5, 1, 0),
            // which is then brought back to length 1.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
            for (MeshVertex& vertex : mesh.vertices) {
                vertex.position = Vector3(matrix * Vector4(vertex.position, 1.0f));
                vertex.normal = glm::normalize(normalMatrix * vertex.normal);
            }
        }
        // With no clips nothing can move the bone, so the mesh stays without a skin and its
        // vertices are final.
        if (!_file.animations.empty()) mesh.skin.assign(mesh.vertices.size(), {{static_cast<std::uint16_t>(bone)}});
    }

    // Makes each texture of the file once and shares it among the primitives that use it, so a
    // picture is also handed out once for each texture, however many meshes show it.
    std::shared_ptr<const Texture> TextureAt(int index) {
        const tinygltf::Texture& texture = Pick(_file.textures, index, "texture");
        // Pick has already checked `index` against the file's textures, and `_textures` has the
        // same size.
        if (!_textures[index]) {
            const bool repeat = texture.sampler >= 0 &&
                                Pick(_file.samplers, texture.sampler, "sampler").wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
            // The ground is never drawn smaller than its texture, and sampling one level is cheaper; a creature is.
            const int mipLevels = _file.skins.empty() ? 0 : 2;
            const TextureOptions options{mipLevels, repeat};
            std::vector<std::uint8_t> png = EncodedPicture(texture.source);
            if (_pictures) {
                // The bytes are passed without moving them, because the next line still needs them
                // for the caller's list.
                _textures[index] = TextureFromPng(png, options);
                _pictures->push_back({std::move(png), options, _textures[index]});
            } else {
                _textures[index] = TextureFromPng(std::move(png), options);
            }
        }
        return _textures[index];
    }

    /// The bytes of a picture as stored, checked against the buffer that holds them (see `KeepEncoded`).
    std::vector<std::uint8_t> EncodedPicture(int index) const {
        const tinygltf::Image& image = Pick(_file.images, index, "image");
        // No buffer view means that KeepEncoded has stored the bytes in the image itself.
        if (image.bufferView < 0) return image.image;
        const tinygltf::BufferView& view = Pick(_file.bufferViews, image.bufferView, "buffer view");
        const std::vector<unsigned char>& bytes = Pick(_file.buffers, view.buffer, "buffer").data;
        // The length is compared with what is left after the offset, instead of adding the two,
        // which could overflow. With 100 bytes and an offset of 90, a length of 20 is more than
        // the 10 left and throws. The first test keeps the subtraction from wrapping.
        if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
            throw std::runtime_error(fmt::format("image {} reaches outside its buffer", index));
        }
        const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(view.byteOffset);
        return {start, start + static_cast<std::ptrdiff_t>(view.byteLength)};
    }

    // Each channel moves one property of one bone, with keys in the same mirrored space as the
    // rest pose.
    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        using Property = ModelClip::Property;
        ModelClip clip{.name = animation.name, .channels = {}};
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const tinygltf::AnimationSampler& sampler = Pick(animation.samplers, source.sampler, "sampler");
            // A spline stores three values a key, so reading it as one value a key would mix
            // tangents with poses; it is refused.
            if (source.target_path == "weights" || sampler.interpolation == "CUBICSPLINE") {
                throw std::runtime_error(fmt::format("clip \"{}\" uses morph targets or splines", clip.name));
            }
            ModelClip::Channel& channel = clip.channels.emplace_back();
            channel.bone = BoneOf(source.target_node);
            channel.stepped = sampler.interpolation == "STEP";
            channel.property = source.target_path == "rotation" ? Property::Rotation
                               : source.target_path == "scale"  ? Property::Scale
                                                                : Property::Position;
            const Elements times(_file, sampler.input);
            const Elements values(_file, sampler.output);
            channel.times.reserve(times.Count());
            channel.values.reserve(times.Count());
            for (std::size_t key = 0; key < times.Count(); ++key) {
                // One value for each time; a list of values that is too short throws here.
                Vector4 value = values.Vector(key);
                // The same mirroring as in ReadRestPose, or the bone would jump to the other side
                // when the clip starts: (2, 0, 1) becomes (-2, 0, 1). Scale stays as it is.
                if (channel.property == Property::Position) value.x = -value.x;
                if (channel.property == Property::Rotation) value = MirrorRotation(value);
                channel.times.push_back(times.Number(key));
                channel.values.push_back(value);
            }
            // The clip lasts as long as its longest channel: last keys at 1.0 and 1.5 seconds give
            // 1.5. There is a last key, because Elements refuses an empty accessor.
            clip.length = std::max(clip.length, channel.times.back());
        }
        return clip;
    }

    const tinygltf::Model& _file;
    Model _model;
    // The bone of each node, by node number. Bones are numbered in the order AddBone visits them,
    // so the two numbers can differ.
    std::vector<int> _boneOfNode;
    // From each bone's space to model space at rest, by bone number; filled by ReadSkeleton.
    std::vector<Matrix4> _restMatrices;
    std::vector<std::shared_ptr<const Texture>> _textures;
    std::vector<ModelPicture>* _pictures;
};

/// Keeps a picture encoded, so that it is decoded only if it is ever drawn. The parser hands over a picture in a buffer
/// view without checking that the view lies inside its buffer, so such a picture is left where it is, for
/// `GltfReader` to copy out once it has checked.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// Reads a binary glTF file, and hands out its pictures as it stores them if asked.
Model ReadGlb(std::span<const std::uint8_t> bytes, std::vector<ModelPicture>* pictures) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    parser.SetFsCallbacks({});  // A model is one file; it may not name others.
    tinygltf::Model file;
    std::string error;
    std::string warning;
    bool isRead = false;
    try {
        isRead =
            parser.LoadBinaryFromMemory(&file, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()));
    } catch (const std::out_of_range&) {
        // The parser checks some lengths only by indexing with at(), and its text is meant for programmers.
        error = "a length or an index in it is out of range";
    }
    // Only the first line of the parser's text is kept; if there is no line break, all of it is.
    if (!isRead) throw std::runtime_error("it is not binary glTF: " + error.substr(0, error.find('\n')));
    // `file` dies on return, so the model must own what it keeps and hold no pointer into the
    // buffers.
    return GltfReader(file, pictures).Read();
}

}  // namespace

Model Model::FromGlb(std::span<const std::uint8_t> bytes) {
    return ReadGlb(bytes, nullptr);
}

// Appends to `pictures` without clearing it. If reading throws later on, those already added stay
// there.
Model Model::FromGlb(std::span<const std::uint8_t> bytes, std::vector<ModelPicture>& pictures) {
    return ReadGlb(bytes, &pictures);
}

}  // namespace Engine
