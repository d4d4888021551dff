#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/asset.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Quillane {

/// A cached clip, with how often it has been started and by which sources.
class ClipInfo {
public:
    ClipInfo(std::string path, Engine::Asset<Engine::AudioClip> clip);

    const std::string& Path() const { return _path; }
    /// None after `Finalized`.
    const Engine::Asset<Engine::AudioClip>& Clip() const { return _clip; }
    /// The number of plays.
    std::uint32_t Priority() const { return _priority; }

    /// Records that `source` has started the clip.
    void Chain(Engine::AudioSource& source);
    /// Forgets the sources that no longer play it.
    void UpdateChain();
    /// Whether some source still plays it.
    bool HasValidChain();
    /// Unloads the clip and lets go of it.
    void Finalized();

private:
    std::string _path;
    Engine::Asset<Engine::AudioClip> _clip;
    std::uint32_t _priority = 0;
    std::vector<Engine::Ref<Engine::AudioSource>> _chain;
};

/// Clips by resource path. When it fills up, it forgets the least played of those that are silent.
class CacheAudio {
public:
    /// On reaching `autoClearCondition` entries (at least 16) it goes back to `autoClearTargetCount` (at least 8).
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    /// False, with a warning, when the path leads nowhere.
    bool Cache(std::string_view resourcePath, bool preloadData);
    /// The entry, cached now if need be. It stays usable after the cache has forgotten it.
    std::shared_ptr<ClipInfo> GetClipInfo(std::string_view resourcePath, bool preloadData);
    int Count() const { return static_cast<int>(_dict.size()); }

    /// Stops early rather than forget a clip that is playing.
    void ClearAudio_BasedOnPriority(int targetRemaingCount);
    void ClearAudio_All();

private:
    std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}  // namespace Quillane
