/*
 * Checks the player's switch before it starts a vibration and remembers whether a continuous one
 * was started. The switch is read from the preferences once and then kept in memory, where
 * `SetEnabled` updates both. Stopping does not depend on the switch.
 */
#include "session/audio/haptic_helper.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/preferences.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr std::string_view KEY_ENABLE = "hh_e";

struct ContinuousInfo {
    float Intensity;
    float Sharpness;
};

/// By `EContinuousType`.
constexpr std::array<ContinuousInfo, 1> CONTINUOUS_INFO_SET{{{0.4f, 0.6f}}};

struct Motor {
    // Empty until the preference has been read for the first time.
    std::optional<bool> enabledHaptic;
    bool isPlayingContinuous = false;
};

}  // namespace

bool HapticHelper::Enabled() {
    std::optional<bool>& isEnabled = Global<Motor>().enabledHaptic;
    if (!isEnabled) isEnabled = Preferences::GetInt(KEY_ENABLE, 1) == 1;
    return *isEnabled;
}

void HapticHelper::SetEnabled(bool isEnabled) {
    // Calling `Enabled` here also loads the stored value, so an unchanged setting causes no write.
    if (isEnabled == Enabled()) return;
    Global<Motor>().enabledHaptic = isEnabled;
    Preferences::SetInt(KEY_ENABLE, isEnabled ? 1 : 0);
}

void HapticHelper::PlayOneshot(EHapticPreset preset) {
    if (!Enabled()) return;
    StopContinuous();
    Haptics::PlayPreset(preset);
}

void HapticHelper::PlayContinuous(EContinuousType type, float duration) {
    if (!Enabled()) return;
    StopContinuous();
    // `at` throws for a type without an entry, so a new `EContinuousType` needs its own row in the
    // set.
    const ContinuousInfo& info = CONTINUOUS_INFO_SET.at(static_cast<std::size_t>(type));
    Haptics::PlayConstant(info.Intensity, info.Sharpness, duration);
    Global<Motor>().isPlayingContinuous = true;
}

void HapticHelper::StopContinuous() {
    // Reads and clears the flag in one step, so `Haptics::Stop` is called at most once for each
    // continuous vibration started.
    if (std::exchange(Global<Motor>().isPlayingContinuous, false)) Haptics::Stop();
}

void HapticHelper::StopAllHaptic() {
    Haptics::Stop();
}

}  // namespace Tarnwick
