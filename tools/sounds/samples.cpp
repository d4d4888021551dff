/*
 * Works on whole signals in memory: mixing, reverb, looping, trimming, levelling and writing to
 * disk. Apart from WriteWav, the public functions change their first argument in place, and
 * several change its length. Levelling belongs last before writing, because reverb and folding
 * alter the loudness and only MatchLevel bounds the peaks that the 16-bit conversion has to hold.
 */
#include "samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Lowest byte first, as WAV requires: 32000 in four bytes is 00 7d 00 00.
void Append(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

}  // namespace

void Mix(Signal& target, const Signal& source, std::size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void AddReverb(Signal& signal, float amount) {
    if (amount <= 0) return;
    // The loops below run over the signal's own length, so the tail needs its room beforehand.
    signal.resize(signal.size() + SamplesIn(1.5f));

    // Damped echoes of unrelated lengths, then two all-pass stages that smear them.
    Signal wet(signal.size());
    for (const std::size_t delay : {1009, 1171, 1327, 1487}) {
        Signal line(delay);
        float damped = 0;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            // This slot was written `delay` samples ago, so it must be read before it is
            // overwritten. The feedback of 0.76 is below 1, which makes the echoes die away, and
            // the smoothing in `damped` makes high frequencies die sooner.
            float& echo = line[i % delay];
            wet[i] += echo / 4;
            damped += (echo - damped) * 0.55f;
            echo = signal[i] + damped * 0.76f;
        }
    }
    for (const std::size_t delay : {347, 113}) {
        Signal line(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const float echo = line[i % delay];
            line[i % delay] = wet[i] + echo * 0.6f;
            wet[i] = echo - line[i % delay] * 0.6f;
        }
    }
    Mix(signal, wet, 0, amount);
}

void WrapIntoLoop(Signal& signal, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50. `length` must be above 0 if the
    // signal is longer; a shorter signal is padded with silence.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimSilence(Signal& signal) {
    // About 52 dB below the peak. A silent signal has a floor of 0 and is emptied entirely.
    const float floor = Peak(signal) / 400;
    while (!signal.empty() && std::abs(signal.back()) <= floor) signal.pop_back();
    const std::size_t fade = std::min(signal.size(), SamplesIn(0.01f));
    for (std::size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void MatchLevel(Signal& signal, float decibels) {
    const std::size_t window = SamplesIn(0.1f);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A running sum: each step adds the newest square and drops the one that leaves the
        // window.
        energy += signal[i] * signal[i] - (i >= window ? signal[i - window] * signal[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    if (loudest <= 0) return;

    constexpr float KNEE = 0.6f;
    constexpr float CEILING = 0.92f;
    const auto gain =
        static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest / static_cast<double>(window)));
    for (float& sample : signal) {
        sample *= gain;
        const float excess = std::abs(sample) - KNEE;
        // Samples up to 0.6 pass unchanged; beyond that the curve bends towards 0.92 and does not
        // exceed it. A sample of 1 becomes about 0.87.
        if (excess > 0) sample = std::copysign(KNEE + (CEILING - KNEE) * std::tanh(excess / (CEILING - KNEE)), sample);
    }
}

void WriteWav(const Signal& signal, const std::filesystem::path& file) {
    constexpr std::size_t SAMPLE_SIZE = 2;
    std::string bytes = "RIFF";
    Append(bytes, 36 + signal.size() * SAMPLE_SIZE, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);  // The size of the format.
    Append(bytes, 1, 2);   // PCM.
    Append(bytes, 1, 2);   // One channel.
    Append(bytes, SAMPLE_RATE, 4);
    Append(bytes, SAMPLE_RATE * SAMPLE_SIZE, 4);
    Append(bytes, SAMPLE_SIZE, 2);
    Append(bytes, SAMPLE_SIZE * 8, 2);
    bytes += "data";
    Append(bytes, signal.size() * SAMPLE_SIZE, 4);
    for (const float sample : signal) Append(bytes, static_cast<std::uint16_t>(std::lround(sample * 32767)), 2);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test brings out write errors that would otherwise surface only when the
    // stream closes, unnoticed.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Sounds
