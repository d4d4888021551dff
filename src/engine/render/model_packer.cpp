#include "engine/render/model_packer.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/byte_reader.h"
#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/render/picture_files.h"

namespace Engine {
namespace {

/// The form's name and version: a change to the layout below changes the last byte. The sizes of the records copied
/// whole follow it, so that a build whose records differ takes the file for out of date rather than misreading it,
/// and then the digest of the compressed rest, so that a turned bit that leaves every count and index sound cannot
/// move a vertex or a pixel unseen.
constexpr std::string_view MARK = "TWMODEL\x02";
/// Of the compressed rest.
constexpr std::size_t DIGEST_SIZE = 16;
constexpr std::uint32_t RECORD_SIZES[] = {sizeof(MeshVertex), sizeof(SkinWeights), sizeof(BonePose), sizeof(Matrix4),
                                          sizeof(Vector4)};
/// What follows the sizes and its digest is compressed: to a third on the disk, for about a millisecond a megabyte to
/// unpack.
constexpr int PACKING_LEVEL = 3;

/// A launch digests every model that it reads, megabytes in the field's first frame, so by the quickest digest.
std::string DigestOf(std::span<const std::uint8_t> glb) {
    return Digest::Xxh128({reinterpret_cast<const char*>(glb.data()), glb.size()});
}

/// Writes numbers and records as this processor holds them, for `ByteReader`.
class Writer {
public:
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class T>
    void PutAll(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(static_cast<std::uint32_t>(values.size()));
        _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }

    void PutText(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size()));
        _bytes += text;
    }

    std::string Bytes() && { return std::move(_bytes); }

private:
    std::string _bytes;
};

std::string Compress(std::string_view bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t written = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), PACKING_LEVEL);
    if (ZSTD_isError(written)) throw std::runtime_error(ZSTD_getErrorName(written));
    packed.resize(written);
    return packed;
}

/// The unpacked bytes of a model. They are not filled before the frame is unpacked into them, which would be one more
/// pass over megabytes for nothing.
struct Body {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
};

/// Nothing unless the bytes are one whole compressed frame of a size that could be read.
Body Decompress(std::string_view packed) {
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size > Files::MAX_READ_BYTES) return {};
    Body body{std::make_unique_for_overwrite<char[]>(size), size};
    const std::size_t read = ZSTD_decompress(body.bytes.get(), size, packed.data(), packed.size());
    if (ZSTD_isError(read) || read != size) return {};
    return body;
}

/// Whether what was read refers only to what is there, so that drawing or posing it cannot reach outside a buffer.
bool IsWhole(const Model& model, std::size_t pictures, const std::vector<int>& pictureOfMesh) {
    const auto bones = static_cast<int>(model.skeleton.bones.size());
    for (int bone = 0; bone < bones; ++bone) {
        const int parent = model.skeleton.bones[bone].parent;
        if (parent < -1 || parent >= bone) return false;
    }
    for (const ModelClip& clip : model.clips) {
        for (const ModelClip::Channel& channel : clip.channels) {
            if (channel.bone < 0 || channel.bone >= bones || channel.times.size() != channel.values.size() ||
                channel.times.empty() || static_cast<int>(channel.property) > 2)
                return false;
        }
    }
    for (std::size_t at = 0; at < model.meshes.size(); ++at) {
        const Mesh& mesh = model.meshes[at];
        if (pictureOfMesh[at] < -1 || pictureOfMesh[at] >= static_cast<int>(pictures)) return false;
        if (mesh.indices.size() % 3 != 0 || (!mesh.skin.empty() && mesh.skin.size() != mesh.vertices.size()))
            return false;
        const std::uint32_t vertices = static_cast<std::uint32_t>(mesh.vertices.size());
        if (std::ranges::any_of(mesh.indices, [&](std::uint32_t index) { return index >= vertices; })) return false;
        for (const SkinWeights& weights : mesh.skin) {
            if (std::ranges::any_of(weights.bones, [&](std::uint16_t bone) { return bone >= bones; })) return false;
        }
    }
    return true;
}

}  // namespace

std::string ModelPacker::Pack(const Model& model, std::span<const ModelPicture> pictures,
                              std::span<const std::uint8_t> glb) {
    Writer sizes;
    for (const std::uint32_t size : RECORD_SIZES) sizes.Put(size);

    Writer writer;

    writer.Put(static_cast<std::uint32_t>(model.skeleton.bones.size()));
    for (const Bone& bone : model.skeleton.bones) {
        writer.PutText(bone.name);
        writer.Put(static_cast<std::int32_t>(bone.parent));
        writer.Put(bone.rest);
        writer.Put(bone.inverseBind);
    }

    writer.Put(static_cast<std::uint32_t>(model.clips.size()));
    for (const ModelClip& clip : model.clips) {
        writer.PutText(clip.name);
        writer.Put(clip.length);
        writer.Put(static_cast<std::uint32_t>(clip.channels.size()));
        for (const ModelClip::Channel& channel : clip.channels) {
            writer.Put(static_cast<std::int32_t>(channel.bone));
            writer.Put(static_cast<std::uint8_t>(channel.property));
            writer.Put(static_cast<std::uint8_t>(channel.stepped));
            writer.PutAll(channel.times);
            writer.PutAll(channel.values);
        }
    }

    // The pictures' pixels packed whole, which unpack a few times quicker than their PNG files decode.
    writer.Put(static_cast<std::uint32_t>(pictures.size()));
    for (const ModelPicture& picture : pictures) {
        writer.PutAll(PackPixels(Bitmap::FromPng(picture.png)));
        writer.Put(static_cast<std::int32_t>(picture.options.mipLevels));
        writer.Put(static_cast<std::uint8_t>(picture.options.repeat));
    }

    writer.Put(static_cast<std::uint32_t>(model.meshes.size()));
    for (const Mesh& mesh : model.meshes) {
        const auto picture = std::ranges::find(pictures, mesh.texture, &ModelPicture::texture);
        if (mesh.texture && picture == pictures.end()) throw std::runtime_error("a mesh's picture was not handed out");
        writer.PutAll(mesh.vertices);
        writer.PutAll(mesh.skin);
        writer.PutAll(mesh.indices);
        writer.PutText(mesh.materialName);
        writer.Put(static_cast<std::uint8_t>(mesh.isFlat));
        writer.Put(static_cast<std::int32_t>(mesh.texture ? picture - pictures.begin() : -1));
    }
    writer.Put(model.bounds);

    const std::string body = Compress(std::move(writer).Bytes());
    return std::string(MARK) + DigestOf(glb) + std::move(sizes).Bytes() + Digest::Xxh128(body) + body;
}

ModelPacker::Unpacked ModelPacker::Unpack(std::string_view packed, std::span<const std::uint8_t> glb) {
    ByteReader head(packed);
    if (const EFault fault = ReadMadeAheadHead(head, MARK, DigestOf(glb)); fault != EFault::None) return {fault};
    for (const std::uint32_t size : RECORD_SIZES) {
        if (head.Get<std::uint32_t>() != size) return {head.Failed() ? EFault::Damaged : EFault::Stale};
    }
    const std::string_view bodyDigest = head.Take(DIGEST_SIZE);
    if (head.Failed()) return {EFault::Damaged};
    const std::string_view compressed = head.Take(head.Left());
    if (bodyDigest != Digest::Xxh128(compressed)) return {EFault::Damaged};
    const Body body = Decompress(compressed);
    if (!body.bytes) return {EFault::Damaged};
    ByteReader reader({body.bytes.get(), body.size});

    Model model;
    // Each count is checked against the bytes left before anything is made of it.
    const auto count = [&](std::size_t smallest) {
        const auto number = reader.Get<std::uint32_t>();
        if (number > reader.Left() / smallest) reader.Fail();
        return reader.Failed() ? 0U : number;
    };

    model.skeleton.bones.resize(count(sizeof(BonePose)));
    for (Bone& bone : model.skeleton.bones) {
        bone.name = reader.GetText();
        bone.parent = reader.Get<std::int32_t>();
        bone.rest = reader.Get<BonePose>();
        bone.inverseBind = reader.Get<Matrix4>();
    }

    model.clips.resize(count(8));
    for (ModelClip& clip : model.clips) {
        clip.name = reader.GetText();
        clip.length = reader.Get<float>();
        clip.channels.resize(count(14));
        for (ModelClip::Channel& channel : clip.channels) {
            channel.bone = reader.Get<std::int32_t>();
            channel.property = static_cast<ModelClip::Property>(reader.Get<std::uint8_t>());
            channel.stepped = reader.Get<std::uint8_t>() != 0;
            reader.GetAll(channel.times);
            reader.GetAll(channel.values);
        }
    }

    struct PackedPicture {
        std::vector<std::uint8_t> pixels;
        TextureOptions options;
    };
    std::vector<PackedPicture> pictures(count(9));
    for (PackedPicture& picture : pictures) {
        reader.GetAll(picture.pixels);
        picture.options.mipLevels = reader.Get<std::int32_t>();
        picture.options.repeat = reader.Get<std::uint8_t>() != 0;
        if (picture.options.mipLevels < 0 || picture.options.mipLevels > Texture::ALL_MIP_LEVELS) reader.Fail();
    }

    model.meshes.resize(count(21));
    std::vector<int> pictureOfMesh(model.meshes.size());
    for (std::size_t at = 0; at < model.meshes.size(); ++at) {
        Mesh& mesh = model.meshes[at];
        reader.GetAll(mesh.vertices);
        reader.GetAll(mesh.skin);
        reader.GetAll(mesh.indices);
        mesh.materialName = reader.GetText();
        mesh.isFlat = reader.Get<std::uint8_t>() != 0;
        pictureOfMesh[at] = reader.Get<std::int32_t>();
    }
    model.bounds = reader.Get<Bounds>();
    if (reader.Failed() || !reader.AtEnd() || !IsWhole(model, pictures.size(), pictureOfMesh)) {
        return {EFault::Damaged};
    }

    try {
        std::vector<std::shared_ptr<const Texture>> textures;
        for (PackedPicture& picture : pictures) {
            textures.push_back(TextureFromPackedPixels(std::move(picture.pixels), picture.options));
        }
        for (std::size_t at = 0; at < model.meshes.size(); ++at) {
            if (pictureOfMesh[at] >= 0) model.meshes[at].texture = textures[pictureOfMesh[at]];
        }
    } catch (const std::runtime_error&) {
        return {EFault::Damaged};  // A picture names no size.
    }
    return {EFault::None, std::move(model)};
}

}  // namespace Engine
