#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Engine {

class Voice;

/// How a positional sound fades between its two distances. `Custom` fades out steeply at first, then gently.
enum class EAudioRolloff { Logarithmic, Linear, Custom };
ENGINE_ENUM(EAudioRolloff, Logarithmic, Linear, Custom)

/// Plays one clip at a time, in real time whatever the time scale.
///
/// It keeps its own clock, so it behaves the same with and without a sound card. Disabling it stops it.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Starts from the beginning. Does nothing without a clip, or while disabled.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    void Stop();
    /// True from the call that starts it, a delay included, until the clip has run out.
    bool IsPlaying() const { return _isPlaying; }

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);
    /// A factor, which may be above 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// A factor on the speed.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    /// When more sounds play than the card can mix, those with the highest numbers are not heard.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    /// 0 is heard the same everywhere, 1 comes wholly from the object's position.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }
    /// Degrees: 0 is a point, 180 is all around, 360 swaps left and right.
    float Spread() const { return _spread; }
    void SetSpread(float degrees) { _spread = degrees; }
    EAudioRolloff RolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(EAudioRolloff mode) { _rolloffMode = mode; }
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }

    /// The factor on the samples for a listener this far away, with volume and mute taken into account.
    float GainAt(float distance) const;

private:
    friend class AudioWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void Advance(double seconds);
    /// Passes the present settings to the sound card.
    void Mix(const Transform* listener, double seconds);
    float DopplerShift(float distance, double seconds);

    Asset<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    int _priority = 128;
    float _spatialBlend = 0.0f;
    float _dopplerLevel = 1.0f;
    float _spread = 0.0f;
    EAudioRolloff _rolloffMode = EAudioRolloff::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    bool _isPlaying = false;
    bool _isFresh = false;  ///< Started in this frame, and so not yet heard.
    double _delay = 0;
    double _position = 0;  ///< Seconds into the clip.
    float _lastDistance = -1.0f;
    std::unique_ptr<Voice> _voice;

    ENGINE_COMPONENT(AudioSource, Component, _clip, _volume, _pitch, _loop, _mute, _playOnAwake, _priority,
                     _spatialBlend, _dopplerLevel, _spread, _rolloffMode, _minDistance, _maxDistance, Play, Stop)
};

/// The ears for positional sounds. The one enabled last counts; without any, they are at the origin.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(AudioListener, Component)
};

}  // namespace Engine
