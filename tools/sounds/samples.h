#pragma once

#include <filesystem>
#include <vector>

namespace Sounds {

inline constexpr int SAMPLE_RATE = 32000;

/// Mono samples, nominally from -1 to 1.
using Signal = std::vector<float>;

inline std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

/// Adds `source` from `offset` on, and lengthens `target` if need be.
void Mix(Signal& target, const Signal& source, std::size_t offset, float gain);
/// Adds a room's reflections, `amount` as loud as the sound, with their tail.
void AddReverb(Signal& signal, float amount);
/// Folds whatever rings on past `length` back onto the start, so that the signal repeats without a seam.
void WrapIntoLoop(Signal& signal, std::size_t length);
/// Cuts off the inaudible end and fades out what is left of it.
void TrimSilence(Signal& signal);
/// Scales the loudest tenth of a second to `decibels` (RMS, below full scale) and rounds off any peak that would clip.
void MatchLevel(Signal& signal, float decibels);
/// 16-bit PCM.
void WriteWav(const Signal& signal, const std::filesystem::path& file);

}  // namespace Sounds
