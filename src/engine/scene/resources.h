#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/content_node.h"
#include "engine/core/files.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {

/// Far more than any content file holds (the largest is 16 KB). Content is parsed into a tree many times its size.
inline constexpr std::size_t MAX_CONTENT_BYTES = std::size_t{4} << 20;
/// The same for a content file's tree packed when the game was built, which is a little larger than its text.
inline constexpr std::size_t MAX_PACKED_CONTENT_BYTES = 2 * MAX_CONTENT_BYTES;

/// A file that a resource path led to.
struct ResourceFile {
    std::string resourcePath;
    std::string_view extension;
    std::filesystem::path file;
    bool isGivenAtLaunch = false;  ///< Found in a folder of `--assets`, before the shipped ones.

    /// Both throw a `ContentError` on failure, also for a file of more than `limit` bytes.
    std::string ReadBytes(std::size_t limit = Files::MAX_READ_BYTES) const;
    /// Refuses a file of more than `MAX_CONTENT_BYTES`. Takes the tree made when the game was built, where that was
    /// made from this text.
    ContentNode ReadContent() const;
};

/// How a kind of asset is found and read.
///
/// A class is loadable if it has `static constexpr std::string_view EXTENSIONS[]` and
/// `static Asset<T> Load(const ResourceFile&)`, which throws on a bad file. Any struct with `ENGINE_FIELDS` is loadable
/// from a `.settings.yaml` file wherever engine/scene/content_reader.h is included.
template <class T>
struct AssetLoader {
    static constexpr std::span<const std::string_view> EXTENSIONS = T::EXTENSIONS;
    static Asset<T> Load(const ResourceFile& file) { return T::Load(file); }
};

/// Content by resource path: relative to an asset folder, without extension, with or without a leading "/".
///
/// A path that leads nowhere, or out of the asset folders, silently gives none. A malformed file is logged once and
/// gives none. Whatever is loaded is shared by all who ask for it.
class Resources {
public:
    template <class T>
    static Asset<T> Load(std::string_view path) {
        const auto load = [](const ResourceFile& file) -> Asset<void> { return AssetLoader<T>::Load(file); };
        return std::static_pointer_cast<T>(Load(path, typeid(T), AssetLoader<T>::EXTENSIONS, load));
    }
    /// A `.json` or `.txt` file. One that is larger than `limit` is an error.
    static std::optional<std::string> LoadText(std::string_view path, std::size_t limit = Files::MAX_READ_BYTES);

    /// A dormant object tree to inspect and to `Instantiate`. It lives as long as the runtime.
    static SceneObject* LoadTemplate(std::string_view path);
    /// The `T` on a template's root.
    template <class T>
    static T* LoadTemplate(std::string_view path) {
        const SceneObject* root = LoadTemplate(path);
        return root ? root->GetComponent<T>() : nullptr;
    }

    /// Forgets an asset; it is freed when its last user lets go.
    static void Unload(const void* asset);
    /// Frees every asset that nobody uses.
    static void UnloadUnused();

    static std::optional<ResourceFile> Locate(std::string_view path, std::span<const std::string_view> extensions);
    /// The sorted resource paths of all files below `folder` whose whole extension is, say, ".yaml" or ".scene.yaml".
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

private:
    static Asset<void> Load(std::string_view path, const std::type_info& type,
                            std::span<const std::string_view> extensions, Asset<void> (*load)(const ResourceFile&));
};

}  // namespace Engine
