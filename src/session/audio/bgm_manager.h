#pragma once

#include "session/audio/bgm_table_so.h"

namespace Tarnwick {

/// Plays the music of a stage.
class BGMManager {
public:
    /// Loads the table; the other calls do this themselves.
    static void Init();
    /// Does nothing when that music is already the chosen one.
    static void Play(EBGMType type);
    static void Stop();
    static EBGMType CurrentBGMType();
};

}  // namespace Tarnwick
