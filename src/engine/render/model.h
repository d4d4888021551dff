#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/skeleton.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

class ContentNode;
struct ResourceFile;

/// A picture as a glTF file stores it, and the texture that its meshes were given of it.
struct ModelPicture {
    std::vector<std::uint8_t> png;
    TextureOptions options;
    std::shared_ptr<const Texture> texture;
};

/// The contents of one glTF file, mirrored into the engine's left-handed space.
struct Model {
    std::vector<Mesh> meshes;  ///< In the model's space.
    Skeleton skeleton;         ///< Every node of the file is a bone.
    std::vector<ModelClip> clips;
    Bounds bounds;  ///< Of the meshes as modelled.

    static constexpr std::string_view EXTENSIONS[] = {".glb"};
    static Asset<Model> Load(const ResourceFile& file);
    /// Reads a binary glTF file. Throws std::runtime_error, saying what is wrong, when it is malformed.
    static Model FromGlb(std::span<const std::uint8_t> bytes);
    /// The same, handing out the pictures as the file stores them, as a packed model keeps them.
    static Model FromGlb(std::span<const std::uint8_t> bytes, std::vector<ModelPicture>& pictures);

    /// Works out `bounds` and the vertices' hull normals; call it after filling `meshes` by hand.
    void Finish();
    /// The clip of that name, or null.
    const ModelClip* FindClip(std::string_view name) const;
    std::size_t TriangleCount() const;
};

/// A model that content names by resource path. The file is read only when the model is first needed, which for most
/// scenery in a headless run is never. All that name one file share it, and it is let go under the drawing budget
/// once none of them has asked for it for a while, to be read again when one does.
class LazyModel {
public:
    LazyModel(Asset<Model> model = nullptr) : _given(std::move(model)) {}
    /// Fails when there is no such file.
    static LazyModel FromContent(const ContentNode& node);

    /// Null when there is none, or when its file is malformed. Valid until the end of the frame.
    const Asset<Model>& Get() const;

private:
    class Residency;

    std::shared_ptr<Residency> _residency;  ///< Null for a model given as it is, which is kept.
    Asset<Model> _given;
};

/// A component that poses the skinned renderers on and below its object.
class IPoseSource {
public:
    virtual ~IPoseSource() = default;

    /// Changes `pose`, which arrives as the model's rest pose, into the present one. It is asked only when the model
    /// is drawn or a socket follows one of its bones.
    virtual void WritePose(const Model& model, Pose& pose) = 0;
};

}  // namespace Engine
