#pragma once

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "foundation/text/type_name.h"

namespace Quillane {

/// A scene object or a component, which is loaded as a template, unlike a picture or a sound.
template <class T>
concept TemplateKind = std::same_as<T, Engine::SceneObject> || std::derived_from<T, Engine::Component>;

/// What loading a `T` gives: a plain pointer to a template, which lives as long as the runtime, or a shared asset.
template <class T>
using Resource = std::conditional_t<TemplateKind<T>, T*, Engine::Asset<T>>;

template <class T>
Resource<T> LoadResource(std::string_view path) {
    if constexpr (std::same_as<T, Engine::SceneObject>) {
        return Engine::Resources::LoadTemplate(path);
    } else if constexpr (TemplateKind<T>) {
        return Engine::Resources::LoadTemplate<T>(path);
    } else {
        return Engine::Resources::Load<T>(path);
    }
}

/// One cache per type of resource, kept for the whole run.
template <class T>
class SimpleResourcePool {
public:
    /// A failed load is logged, and tried again on the next request.
    static Resource<T> GetResource(std::string_view path) {
        Resource<T>& resource = Engine::Global<SimpleResourcePool>()._resources[std::string(path)];
        if (!resource) {
            resource = LoadResource<T>(path);
        }
        if (!resource) {
            Engine::Log::Error(Engine::Text::Format(
                "[SimpleResourcePool<{0}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {1}",
                ShortTypeName(typeid(T)), path));
        }
        return resource;
    }

private:
    std::unordered_map<std::string, Resource<T>> _resources;
};

/// A cache of the resources below one folder, which its owner can empty again.
template <class T>
class CachedAsset {
public:
    explicit CachedAsset(std::string pathBase = {}) : _pathBase(std::move(pathBase)) {}

    /// Put in front of every path that does not start with "/".
    const std::string& PathBase() const { return _pathBase; }

    bool IsCached(const std::string& path) const { return _assets.contains(path); }

    /// A failed load is logged, and tried again on the next request.
    Resource<T> Get(const std::string& path) {
        if (path.empty()) {
            Engine::Log::Error("Get : 가 Empty 입니다.");
            return nullptr;
        }
        if (const auto cached = _assets.find(path); cached != _assets.end()) {
            return cached->second;
        }
        const std::string fullPath = (std::filesystem::path(_pathBase) / path).generic_string();
        Resource<T> asset = LoadResource<T>(fullPath);
        if (asset) {
            _assets.emplace(path, asset);
        } else {
            Engine::Log::Error("Get : " + fullPath + "는 존재하지 않는 Asset 입니다.");
        }
        return asset;
    }

    /// Loads ahead of need.
    void Caching(const std::string& path) { Get(path); }

    void Caching(const std::vector<std::string>* paths) {
        if (paths == nullptr) {
            Engine::Log::Error("Caching : paths가 null 입니다.");
            return;
        }
        for (const std::string& path : *paths) {
            Get(path);
        }
    }

    /// Whether the path was cached. An asset is unloaded, which frees it once its last user lets go; a template stays.
    bool Remove(const std::string& path) {
        if (path.empty()) {
            Engine::Log::Warning("Remove : path가 Empty 입니다.");
            return false;
        }
        const auto removed = _assets.extract(path);
        if (removed) {
            Unload(removed.mapped());
        }
        return !removed.empty();
    }

    /// Removes every path, and has the engine forget whatever else nobody uses any more.
    void Clear() {
        for (const auto& [path, asset] : _assets) {
            Unload(asset);
        }
        _assets.clear();
        Engine::Resources::UnloadUnused();
    }

private:
    static void Unload([[maybe_unused]] const Resource<T>& asset) {
        if constexpr (!TemplateKind<T>) {
            Engine::Resources::Unload(asset.get());
        }
    }

    std::string _pathBase;
    std::unordered_map<std::string, Resource<T>> _assets;
};

}  // namespace Quillane
