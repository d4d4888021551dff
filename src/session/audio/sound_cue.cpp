/*
 * Plays through `AudioHelper`, so muting and the limit on simultaneous plays apply here too.
 */
#include "session/audio/sound_cue.h"

#include "engine/engine.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

ENGINE_REGISTER(SoundCue)

void SoundCue::Play() {
    AudioHelper::PlaySFX(_sound, _volume, _pitch);
}

}  // namespace Tarnwick
