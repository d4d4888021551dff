/*
 * Renders notes by synthesis, sample by sample. The recipe becomes a list of layers, checked once
 * on reading so that the inner loop can divide without testing. For each layer an oscillator or
 * noise runs through drive, then the filter, then the envelope, and the layers are summed into one
 * note. Nothing is carried over between notes, and the noise starts from the same seed each time,
 * so equal arguments give equal samples.
 */
#include "instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Sounds {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

/// Rounds off a waveform's jump at phase 0, which would otherwise alias.
float SoftenJump(float phase, float step) {
    // Acts only within one step of the jump. At phase 0 it returns -1, which lifts the saw from -1
    // to 0; just below 1 it returns nearly 1, which lowers the saw to about 0. Both sides thus
    // meet in the middle.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

/// A state-variable filter that stays stable while its cutoff moves.
struct Filter {
    void Feed(float input, float cutoff, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff is held to 0.45
        // of the rate, 14400 Hz.
        const float g = std::tan(TURN / 2 * std::min(cutoff / SAMPLE_RATE, 0.45f));
        const float damping = 1 / resonance;
        // `high` is solved first from the input and both states; `band` needs it, and `low` needs
        // `band`. The states move on last, ready for the next sample.
        high = (input - (damping + g) * bandState - lowState) / (1 + g * (g + damping));
        band = g * high + bandState;
        low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
    }

    float low = 0, band = 0, high = 0;
    float lowState = 0, bandState = 0;
};

}  // namespace

Instrument::Instrument(const Modelling::Recipe& recipe) {
    for (const auto& layer : recipe.Items()) _layers.push_back(ReadLayer(layer));
}

Instrument::Layer Instrument::ReadLayer(const Modelling::Recipe& recipe) {
    Layer layer{
        .wave = recipe["wave"].Choice<EWave>({{"sine", EWave::Sine},
                                              {"triangle", EWave::Triangle},
                                              {"saw", EWave::Saw},
                                              {"square", EWave::Square},
                                              {"noise", EWave::Noise}}),
        .gain = recipe["gain"].Float(1),
        .ratio = recipe["ratio"].Float(1),
        .fixedFrequency = recipe["hz"].Float(0),
        .attack = recipe["attack"].Float(0.002f),
        .decay = recipe["decay"].Float(0.2f),
        .sustain = recipe["sustain"].Float(0),
        .release = recipe["release"].Float(0.08f),
        .sweep = recipe["sweep"].Vec2({1, 1}),
        .vibrato = recipe["vibrato"].Vec2({0, 0}),
        .tremolo = recipe["tremolo"].Vec2({0, 0}),
        .glide = recipe["glide"].Float(1),
        .modulation = recipe["fm"].Vec3({0, 0, 1}),
        .drive = recipe["drive"].Float(0),
        .resonance = recipe["resonance"].Float(0.8f),
    };
    for (const auto& [key, filter] :
         {std::pair{"low", EFilter::Low}, {"band", EFilter::Band}, {"high", EFilter::High}}) {
        // If a layer names several filters, the last one in this order wins.
        if (!recipe[key]) continue;
        layer.filter = filter;
        layer.cutoff = recipe[key].Vec3();
    }
    // These are divisors in Play and Feed, except glide, which is the base of a power. Cutoffs are
    // tested only with a filter, as they stay zero without one.
    if (std::min({layer.attack, layer.decay, layer.release, layer.sweep.y, layer.modulation.z, layer.glide,
                  layer.resonance}) <= 0 ||
        (layer.filter != EFilter::None && std::min({layer.cutoff.x, layer.cutoff.y, layer.cutoff.z}) <= 0)) {
        recipe.Fail("times, glide, cutoffs and resonance must be above 0");
    }
    return layer;
}

Signal Instrument::Play(float frequency, float seconds) const {
    Signal note;
    for (const Layer& layer : _layers) Mix(note, Play(layer, frequency, seconds), 0, layer.gain);
    return note;
}

float Instrument::Oscillate(EWave wave, float phase, float step) {
    switch (wave) {
        case EWave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case EWave::Saw: return 2 * phase - 1 - SoftenJump(phase, step);
        case EWave::Square:
            // Two saws half a turn apart cancel to a flat level: at phase 0.25 that is -0.5 - 0.5
            // = -1, at 0.75 it is 1. Both edges inherit the saw's softening.
            return Oscillate(EWave::Saw, phase, step) - Oscillate(EWave::Saw, std::fmod(phase + 0.5f, 1.0f), step);
        default: return std::sin(TURN * phase);
    }
}

Signal Instrument::Play(const Layer& layer, float frequency, float seconds) {
    // What is struck rings out however short the note; what is blown or bowed ends with it.
    const float held = layer.sustain > 0 ? seconds : layer.attack + layer.decay * 6;
    const float pitch = layer.fixedFrequency > 0 ? layer.fixedFrequency : frequency * layer.ratio;
    Signal samples(SamplesIn(held + layer.release));
    std::minstd_rand noise;
    Filter filter;
    double cycles = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / SAMPLE_RATE;
        // The sweep starts at `sweep.x` times the pitch and settles to 1. The glide reaches its
        // full factor at `seconds`, so 2 ends an octave up. Vibrato takes a quarter of a second to
        // reach full depth.
        const float bend = std::lerp(1.0f, layer.sweep.x, std::exp(-time / layer.sweep.y)) *
                           std::pow(layer.glide, time / seconds) *
                           (1 + layer.vibrato.y * std::min(time * 4, 1.0f) * std::sin(TURN * layer.vibrato.x * time));
        // Half a cycle per sample is the most that can be represented; it also keeps the two
        // ranges in SoftenJump apart.
        const float step = std::min(pitch * bend / SAMPLE_RATE, 0.5f);
        cycles += step;
        // The modulation shifts the phase that is read but is not added to `cycles`, so it colours
        // the tone without making the pitch drift.
        const double shifted = cycles + layer.modulation.y / TURN * std::exp(-time / layer.modulation.z) *
                                            std::sin(TURN * cycles * layer.modulation.x);

        float sample = layer.wave == EWave::Noise
                           ? static_cast<float>(noise() % 20001) / 10000 - 1
                           : Oscillate(layer.wave, static_cast<float>(shifted - std::floor(shifted)), step);
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        if (layer.filter != EFilter::None) {
            filter.Feed(sample, std::lerp(layer.cutoff.y, layer.cutoff.x, std::exp(-time / layer.cutoff.z)),
                        layer.resonance);
            sample = layer.filter == EFilter::Low    ? filter.low
                     : layer.filter == EFilter::Band ? filter.band
                                                     : filter.high;
        }

        // Both branches give 1 at the end of the attack, so there is no click. After six decays
        // only about 0.0025 of the fall is left, which is why struck layers are held that long.
        const float body = time < layer.attack
                               ? time / layer.attack
                               : std::lerp(layer.sustain, 1.0f, std::exp((layer.attack - time) / layer.decay));
        // Stays 1 until `held`, then falls to 0 over the release. It is squared below, so halfway
        // through the level is 0.25.
        const float ending = std::clamp(1 - (time - held) / layer.release, 0.0f, 1.0f);
        const float flutter = 1 - layer.tremolo.y * (0.5f + 0.5f * std::sin(TURN * layer.tremolo.x * time));
        samples[i] = sample * body * ending * ending * flutter;
    }
    return samples;
}

}  // namespace Sounds
