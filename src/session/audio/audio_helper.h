#pragma once

#include <string>

#include "data/audio/audio_play_info.h"
#include "session/audio/audio_name.h"

namespace Tarnwick {

/// Plays sound effects by name, and keeps any one of them from taking every source.
class AudioHelper {
public:
    static constexpr int MAX_PLAY_COUNT = 20;

    /// The other calls do this themselves.
    static void Init();
    /// The handle is empty when effects are muted, for `None`, and while the sound plays `MAX_PLAY_COUNT` times over.
    static Quillane::AudioPlayInfo PlaySFX(AudioName name, float volume = 1, float pitch = 1, bool loop = false,
                                           float delay = 0);
    /// The clip's resource path; empty, with a warning, for a value without a name.
    static std::string GetPath(AudioName name);
};

}  // namespace Tarnwick
