#pragma once

#include "engine/platform/haptics.h"

namespace Tarnwick {

/// Vibrations, behind the player's switch.
class HapticHelper {
public:
    enum class EContinuousType { Default = 0 };

    /// Kept in the preferences; on for a new player.
    static bool Enabled();
    static void SetEnabled(bool isEnabled);

    // Each of these two first stops a continuous vibration.
    static void PlayOneshot(Engine::EHapticPreset preset);
    static void PlayContinuous(EContinuousType type, float duration);

    static void StopContinuous();
    static void StopAllHaptic();
};

}  // namespace Tarnwick
