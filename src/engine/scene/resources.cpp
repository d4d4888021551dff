#include "engine/scene/resources.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <ranges>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/application.h"
#include "engine/core/content_packer.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/template_builder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The folders given at launch, then those beside the program or, once installed, in its share folder.
std::vector<fs::path> FindAssetFolders() {
    std::vector<fs::path> folders = Application::Options().assetDirs;
    std::error_code error;
    fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (!fs::is_directory(home / "assets", error)) home = home.parent_path() / "share/tarnwick";
    folders.push_back(home / "assets");
    folders.push_back(home / "baked");
    return folders;
}

/// Each folder's name as the system takes it, ending in a slash.
std::vector<std::string> NamesOf(const std::vector<fs::path>& folders) {
    std::vector<std::string> names;
    for (const fs::path& folder : folders) names.push_back((folder / "").string());
    return names;
}

struct ResourceState {
    std::vector<fs::path> folders = FindAssetFolders();
    std::vector<std::string> folderNames = NamesOf(folders);
    /// The first of `folders` are those given at launch.
    std::size_t launchFolders = Application::Options().assetDirs.size();
    /// The files in each folder of the shipped ones that has been looked in, by the folder's name.
    std::unordered_map<std::string, std::unordered_set<std::string>> shippedFiles;
    /// A null entry is a file that could not be read.
    std::map<std::type_index, std::map<std::string, Asset<void>, std::less<>>> assets;
};

bool IsRegularFile(const std::string& name) {
    struct stat status{};
    return stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// The names of the regular files in a folder.
std::unordered_set<std::string> FilesIn(const std::string& folder) {
    std::unordered_set<std::string> files;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return files;
    while (const dirent* entry = readdir(listing)) {
        const bool isRegular = entry->d_type == DT_REG || ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                                                           IsRegularFile(folder + "/" + entry->d_name));
        if (isRegular) files.emplace(entry->d_name);
    }
    closedir(listing);
    return files;
}

/// Whether there is a regular file of that name. The shipped folders do not change while the game runs, so each of
/// their folders is listed once, where a launch would otherwise ask the system for thousands of files, most of them
/// in vain; the folders given at launch are asked each time, since they may.
bool IsRegularFile(ResourceState& state, std::size_t folder, const std::string& name) {
    if (folder < state.launchFolders) return IsRegularFile(name);
    const std::size_t slash = name.rfind('/');
    const std::string parent = name.substr(0, slash);
    auto listed = state.shippedFiles.find(parent);
    if (listed == state.shippedFiles.end()) listed = state.shippedFiles.emplace(parent, FilesIn(parent)).first;
    return listed->second.contains(name.substr(slash + 1));
}

std::string_view WithoutLeadingSlash(std::string_view path) {
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

bool StaysInside(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    for (const auto step : std::views::split(path, '/')) {
        if (std::string_view(step.begin(), step.end()) == "..") return false;
    }
    return true;
}

/// The tree of a content file as it was parsed when the game was built, if that was made from this very text. A text
/// given at launch in place of a shipped one is parsed; any other that its parsed form does not fit is worth a warning.
std::optional<ContentNode> ReadPacked(const ResourceFile& source, std::string_view text) {
    static constexpr std::string_view EXTENSIONS[] = {ContentPacker::EXTENSION};
    const std::string name = source.resourcePath + std::string(source.extension);
    const std::optional<ResourceFile> file = Resources::Locate("Nodes/" + name, EXTENSIONS);
    if (!file) return std::nullopt;
    std::string reason;
    const std::optional<std::string> packed = Files::Read(file->file, &reason, MAX_PACKED_CONTENT_BYTES);
    ContentPacker::Unpacked unpacked =
        packed ? ContentPacker::Unpack(*packed, text, name) : ContentPacker::Unpacked{ContentPacker::EFault::Damaged};
    switch (unpacked.fault) {
        case ContentPacker::EFault::None: return std::move(unpacked.root);
        case ContentPacker::EFault::Stale:
            if (!source.isGivenAtLaunch)
                Log::Warning(name + ": its tree made ahead is out of date; the text is parsed");
            break;
        case ContentPacker::EFault::Damaged:
            Log::Warning(name + ": its tree made ahead is damaged; the text is parsed");
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string ResourceFile::ReadBytes(std::size_t limit) const {
    std::string reason;
    std::optional<std::string> bytes = Files::Read(file, &reason, limit);
    if (!bytes) throw ContentError(file.string() + ": cannot be read: " + reason);
    return std::move(*bytes);
}

ContentNode ResourceFile::ReadContent() const {
    const std::string text = ReadBytes(MAX_CONTENT_BYTES);
    if (std::optional<ContentNode> packed = ReadPacked(*this, text)) return std::move(*packed);
    return ContentNode::Parse(text, resourcePath + std::string(extension));
}

std::optional<ResourceFile> Resources::Locate(std::string_view path, std::span<const std::string_view> extensions) {
    path = WithoutLeadingSlash(path);
    if (path.empty() || !StaysInside(path)) return std::nullopt;
    ResourceState& state = Global<ResourceState>();
    // By name as it stands: a path object would take each name apart into its steps first.
    std::string name;
    for (std::size_t folder = 0; folder < state.folders.size(); ++folder) {
        for (const std::string_view extension : extensions) {
            name.assign(state.folderNames[folder]).append(path).append(extension);
            if (IsRegularFile(state, folder, name)) {
                return ResourceFile{std::string(path), extension, fs::path(name), folder < state.launchFolders};
            }
        }
    }
    return std::nullopt;
}

Asset<void> Resources::Load(std::string_view path, const std::type_info& type,
                            std::span<const std::string_view> extensions, Asset<void> (*load)(const ResourceFile&)) {
    auto& loaded = Global<ResourceState>().assets[type];
    if (const auto found = loaded.find(WithoutLeadingSlash(path)); found != loaded.end()) return found->second;
    const auto file = Locate(path, extensions);
    if (!file) return nullptr;

    // Entered first, so that a file that names itself finds nothing instead of recursing.
    Asset<void>& asset = loaded[file->resourcePath];
    try {
        asset = load(*file);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Error(file->resourcePath + std::string(file->extension) + ": " + error.what());
    }
    return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::size_t limit) {
    static constexpr std::string_view EXTENSIONS[] = {".json", ".txt"};
    try {
        if (const auto file = Locate(path, EXTENSIONS)) return file->ReadBytes(limit);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
    return std::nullopt;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    return TemplateBuilder::LoadTemplate(WithoutLeadingSlash(path));
}

void Resources::Unload(const void* asset) {
    if (!asset) return;
    for (auto& [type, loaded] : Global<ResourceState>().assets) {
        std::erase_if(loaded, [asset](const auto& entry) { return entry.second.get() == asset; });
    }
}

void Resources::UnloadUnused() {
    for (auto& [type, loaded] : Global<ResourceState>().assets) {
        std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    folder = WithoutLeadingSlash(folder);
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path& root : Global<ResourceState>().folders) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.substr(std::min(name.find('.'), name.size())) != extension) continue;
            const std::string path = entry.path().lexically_relative(root).generic_string();
            paths.insert(path.substr(0, path.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Engine
