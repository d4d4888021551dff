#pragma once

#include <string_view>

#include "data/audio/audio_manager.h"

namespace Tarnwick {

/// The ally screen's own click sounds.
enum class EAudioType : int { Unknown = -1, Click_1 = 0, Click_2 = 1, Click_3 = 2, Click_4 = 3 };

namespace EAudioTypeExtension {

inline constexpr std::string_view PREFIX_PATH = "AllyManagement/SFX";

/// None, with a log line, when there is no such sound.
Quillane::AudioManager::Clip GetClip(EAudioType type);
void Play(EAudioType type);

}  // namespace EAudioTypeExtension

}  // namespace Tarnwick
