#pragma once

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/asset.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Quillane {

/// The handle of one started sound. The empty one stands for a sound that did not start.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    /// Describes what the source has just been told to play.
    AudioPlayInfo(Engine::AudioSource& source, float delay);

    Engine::AudioSource* Source() const { return _source; }
    /// False once the clip's length has passed in game time, whatever the pitch, or the source has another clip.
    bool IsPlaying() const;
    /// Does nothing unless `IsPlaying`, so it leaves alone what the source plays for someone else.
    void Stop() const;

private:
    Engine::Ref<Engine::AudioSource> _source;
    Engine::Asset<Engine::AudioClip> _clip;
    double _finishAt = 0;
};

/// Names a set of sounds that can be stopped together: by a text, a number, or the address of their owner.
class AudioKey {
public:
    /// No key.
    AudioKey() = default;
    explicit AudioKey(std::string name) : _value(std::move(name)) {}
    explicit AudioKey(const char* name) : _value(std::string(name)) {}
    explicit AudioKey(int number) : _value(number) {}
    explicit AudioKey(const void* owner) : _value(owner) {}

    bool IsNone() const { return _value.index() == 0; }

private:
    friend class AudioPlayList;
    using Value = std::variant<std::monostate, std::string, int, const void*>;

    Value _value;
};

/// The sounds that have been started, by key.
class AudioPlayList {
public:
    void AddPlayDict(const AudioKey& key, AudioPlayInfo playInfo);
    /// Forgets the sounds that have ended.
    void UpdatePlayDict();
    void StopAudio_All();
    /// Does nothing for no key.
    void StopAudio_TargetKey(const AudioKey& key);

private:
    std::unordered_map<AudioKey::Value, std::vector<AudioPlayInfo>> _dict;
};

}  // namespace Quillane
