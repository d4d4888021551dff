/*
 * Loads each clip once and hands out shared entries that count their plays. Starting a clip goes
 * through `Chain`, which raises the count and records the source. When room is short, the recorded
 * sources decide which entries are silent, and the counts decide which of those go first.
 */
#include "data/audio/cache_audio.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"

namespace Quillane {

using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;

namespace {

// Lower settings are raised to these, so a condition of 4 becomes 16.
constexpr int MIN_CLEAR_CONDITION = 16;
constexpr int MIN_CLEAR_TARGET = 8;

}  // namespace

ClipInfo::ClipInfo(std::string path, Engine::Asset<Engine::AudioClip> clip)
    : _path(std::move(path)), _clip(std::move(clip)) {}

void ClipInfo::Chain(Engine::AudioSource& source) {
    // Clearing out stale sources first keeps the list from growing with every play. The new source
    // is added afterwards, so it isn't tested here.
    UpdateChain();
    _chain.emplace_back(&source);
    ++_priority;
}

void ClipInfo::UpdateChain() {
    std::erase_if(_chain, [this](const Engine::AudioSource* source) {
        return !source || !source->IsPlaying() || source->Clip() != _clip;
    });
}

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return !_chain.empty();
}

void ClipInfo::Finalized() {
    if (_clip) _clip->UnloadAudioData();
    _clip.reset();
    _priority = 0;
    _chain.clear();
}

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(MIN_CLEAR_CONDITION, autoClearCondition)),
      _autoClearTargetCount(std::max(MIN_CLEAR_TARGET, autoClearTargetCount)) {}

bool CacheAudio::Cache(std::string_view resourcePath, bool preloadData) {
    auto entry = _dict.find(resourcePath);
    if (entry == _dict.end()) {
        auto clip = Resources::Load<Engine::AudioClip>(resourcePath);
        if (!clip) {
            Log::Warning(Format("[CacheAudio - OnPreloadAudio] Clip({0}) is null !", resourcePath));
            return false;
        }
        // Trimming comes before the insertion, since a new entry has no plays and would be among
        // the first to go. With 64 and 32, the 64th clip finds 63 entries, trims to 31 if enough
        // are silent, and makes 32.
        if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
        entry =
            _dict.emplace(resourcePath, std::make_shared<ClipInfo>(std::string(resourcePath), std::move(clip))).first;
    }
    // This also runs for a clip that was cached earlier without its data.
    if (const auto& clip = entry->second->Clip(); clip && preloadData) clip->LoadAudioData();
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(std::string_view resourcePath, bool preloadData) {
    if (Cache(resourcePath, preloadData)) return _dict.find(resourcePath)->second;
    Log::Warning(Format("[CacheAudio - GetClipInfo] Clip({0}) is null !", resourcePath));
    return nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    if (Count() <= targetRemaingCount) return;
    // Candidates are gathered first because erasing from the map while looping over it would
    // invalidate the iterator.
    std::vector<std::shared_ptr<ClipInfo>> silent;
    for (const auto& [path, info] : _dict) {
        if (!info->HasValidChain()) silent.push_back(info);
    }
    std::ranges::sort(silent, {}, &ClipInfo::Priority);
    for (const auto& info : silent) {
        if (Count() <= targetRemaingCount) break;
        _dict.erase(info->Path());
    }
}

void CacheAudio::ClearAudio_All() {
    // Unlike trimming, this also empties entries that are still held elsewhere.
    for (const auto& [path, info] : _dict) info->Finalized();
    _dict.clear();
}

}  // namespace Quillane
