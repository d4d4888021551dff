#pragma once

#include "engine/scene/component.h"
#include "session/audio/audio_name.h"

namespace Tarnwick {

/// A sound effect for a clip's event or a timeline's signal to `Play`.
class SoundCue : public Engine::Component {
public:
    void Play();

private:
    AudioName _sound = AudioName::None;
    float _volume = 1.0f;
    float _pitch = 1.0f;

    ENGINE_COMPONENT(SoundCue, Engine::Component, _sound, _volume, _pitch, Play)
};

}  // namespace Tarnwick
