/*
 * Plays a clip from a place in the scene and works out its gain, pan and pitch against the
 * listener. `PlayDelayed` resets the state and joins the audio world. `Advance` keeps the clock
 * for delay, looping and the end; `Mix` creates the voice or updates it. The clock does not depend
 * on a voice, so a source without a sound card still ends in time.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_world.h"
#include "engine/audio/sound_card.h"
#include "engine/core/global.h"
#include "engine/scene/register.h"

namespace Engine {

namespace {

constexpr float SPEED_OF_SOUND = 343.0f;
// Above zero, so the position moves forward even when the pitch is set to 0 or below.
constexpr float MIN_PITCH = 0.01f;

}  // namespace

ENGINE_REGISTER(AudioSource)
ENGINE_REGISTER(AudioListener)

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::PlayDelayed(float seconds) {
    // Drops the old voice, so playing again starts from the beginning; this happens even when the
    // check below then refuses to play.
    Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    _isPlaying = true;
    _isFresh = true;
    _delay = std::max(0.0f, seconds);
    _position = 0;
    // Negative means that no distance is known yet, so the first `Mix` applies no Doppler shift.
    _lastDistance = -1.0f;
    _clip->LoadAudioData();
    Global<AudioWorld>().Add(*this);
}

void AudioSource::Stop() {
    _isPlaying = false;
    _voice.reset();
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Setting the same clip again does not interrupt it.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

float AudioSource::GainAt(float distance) const {
    if (_mute) return 0.0f;
    float falloff = 1.0f;
    // Up to `_minDistance` the gain is full, and a maximum not above the minimum turns falloff
    // off, which also avoids dividing by zero. With 1 and 11 at a distance of 6, `left` is 0.5:
    // logarithmic gives 1/6, linear 0.5 and custom 0.25.
    if (distance > _minDistance && _maxDistance > _minDistance) {
        const float reach = std::min(distance, _maxDistance);
        const float left = (_maxDistance - reach) / (_maxDistance - _minDistance);
        switch (_rolloffMode) {
            case EAudioRolloff::Logarithmic: falloff = _minDistance / reach; break;
            case EAudioRolloff::Linear: falloff = left; break;
            case EAudioRolloff::Custom: falloff = left * left; break;
        }
    }
    // A spatial blend of 0 ignores the distance; 1 applies the falloff in full.
    return std::max(0.0f, _volume * Math::Lerp(1.0f, falloff, _spatialBlend));
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    Global<AudioWorld>().SetInBackground(isPaused);
}

void AudioSource::Advance(double seconds) {
    // The first step after a play is skipped, so the clip is not charged for time before it began.
    // The flag is cleared only while playing.
    if (!_isPlaying || std::exchange(_isFresh, false)) return;
    if (!_clip) return Stop();
    if (_delay > 0) {
        _delay -= seconds;
        return;
    }
    _position += seconds * std::max(_pitch, MIN_PITCH);
    const double length = _clip->Length();
    if (_position < length) return;
    if (_loop && length > 0) {
        // Keeps the overshoot, so loops do not drift: 2.03 in a clip of 2 seconds goes on at 0.03.
        _position = std::fmod(_position, length);
    } else {
        Stop();
    }
}

void AudioSource::Mix(const Transform* listener, double seconds) {
    if (_delay > 0) return;
    const Vector3 offset = GetTransform().Position() - (listener ? listener->Position() : Math::ZERO);
    const float distance = glm::length(offset);
    // The cosine of the angle to the listener's right: 1 is fully right, 0 ahead or behind. At no
    // distance there is no direction, so the sound stays in the middle.
    const float side = distance > 0 ? glm::dot(offset, listener ? listener->Right() : Math::RIGHT) / distance : 0.0f;
    // A spread of 0 keeps the full pan, 180 degrees brings it to the middle and 360 swaps the
    // sides.
    const float pan = side * Math::Clamp01(_spatialBlend) * std::cos(glm::radians(_spread / 2));

    const Voice::Settings settings{GainAt(distance), std::max(_pitch * DopplerShift(distance, seconds), MIN_PITCH),
                                   std::clamp(pan, -1.0f, 1.0f), _loop};
    if (_voice) {
        _voice->Apply(settings);
    } else if (_clip->_buffer) {
        // Made at the first mix after the delay has run out, and started from the position that
        // `Advance` has reached.
        _voice = std::make_unique<Voice>(_clip->_buffer, _position, settings);
    }
}

// Growing distance lowers the pitch and shrinking distance raises it. Receding at 34.3 units a
// second with level and blend at 1 gives 343 / 377.3, about 0.91; the bounds keep the factor
// between 0.5 and 2.
float AudioSource::DopplerShift(float distance, double seconds) {
    const float before = std::exchange(_lastDistance, distance);
    if (before < 0 || seconds <= 0) return 1.0f;
    const float recession = (distance - before) / static_cast<float>(seconds) * _dopplerLevel * _spatialBlend;
    // Bounded, so that a jump from one place to another does not shriek.
    return SPEED_OF_SOUND / (SPEED_OF_SOUND + std::clamp(recession, -SPEED_OF_SOUND / 2, SPEED_OF_SOUND));
}

void AudioListener::OnEnable() {
    Global<AudioWorld>().Add(*this);
}

void AudioListener::OnDisable() {
    Global<AudioWorld>().Remove(*this);
}

}  // namespace Engine
