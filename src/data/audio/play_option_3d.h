#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"

namespace Quillane {

/// Where a sound effect is, and how it fades with distance.
struct PlayOption3D {
    Engine::Vector3 WorldPosition{0.0f};
    float SpatialBlend = 0.0f;  ///< 0 is plain stereo, 1 fully positional.
    float DopplerLevel = 0.0f;
    int Spread = 0;  ///< Degrees.
    Engine::EAudioRolloff RolloffMode = Engine::EAudioRolloff::Logarithmic;
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;

    /// All zero, which stands for the default option.
    static constexpr PlayOption3D Empty() { return {}; }
    static PlayOption3D GenerateDefaultOption();

    /// False without a source.
    bool ApplyOption(Engine::AudioSource* source) const;
    /// Positions need only be very close.
    bool operator==(const PlayOption3D& other) const;
};

}  // namespace Quillane
