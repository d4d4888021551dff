/*
 * Remembers which clip a source was told to play and until when, so that a handle can tell its own
 * sound from a later one on the same source. The play list files these handles by key and stops
 * them through the same check.
 */
#include "data/audio/audio_play_info.h"

#include <limits>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace Quillane {

AudioPlayInfo::AudioPlayInfo(Engine::AudioSource& source, float delay) : _source(&source), _clip(source.Clip()) {
    if (!_clip) return;
    // At game time 10, a 3-second clip with a delay of 0.5 ends at 13.5. A looping one never runs
    // out.
    _finishAt = source.Loop() ? std::numeric_limits<double>::max() : Engine::Time::Scaled() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && Engine::Time::Scaled() <= _finishAt;
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying()) return;
    _source->Stop();
    _source->SetClip(nullptr);
}

void AudioPlayList::AddPlayDict(const AudioKey& key, AudioPlayInfo playInfo) {
    const auto [entry, isNew] = _dict.try_emplace(key._value);
    entry->second.push_back(std::move(playInfo));
    // Adding under a known key also drops ended sounds from every list, so repeated plays don't
    // pile up.
    if (!isNew) UpdatePlayDict();
}

void AudioPlayList::UpdatePlayDict() {
    for (auto& [key, sounds] : _dict)
        std::erase_if(sounds, [](const AudioPlayInfo& info) { return !info.IsPlaying(); });
}

void AudioPlayList::StopAudio_All() {
    for (auto& [key, sounds] : _dict) {
        for (const AudioPlayInfo& info : std::exchange(sounds, {})) info.Stop();
    }
}

void AudioPlayList::StopAudio_TargetKey(const AudioKey& key) {
    const auto entry = _dict.find(key._value);
    if (key.IsNone() || entry == _dict.end()) return;
    for (const AudioPlayInfo& info : std::exchange(entry->second, {})) info.Stop();
}

}  // namespace Quillane
