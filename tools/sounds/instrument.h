#pragma once

#include <map>
#include <string>
#include <vector>

#include "modelling/recipe.h"
#include "samples.h"

namespace Sounds {

/// A timbre: a few layers, each an oscillator with its own envelope and filter. Instruments.yaml explains the keys.
class Instrument {
public:
    explicit Instrument(const Modelling::Recipe& recipe);

    /// One note, held for `seconds`, with its release.
    Signal Play(float frequency, float seconds) const;

private:
    enum class EWave { Sine, Triangle, Saw, Square, Noise };
    enum class EFilter { None, Low, Band, High };

    struct Layer {
        EWave wave = EWave::Sine;
        float gain = 1;
        float ratio = 1;
        float fixedFrequency = 0;
        float attack = 0, decay = 0, sustain = 0, release = 0;
        glm::vec2 sweep{}, vibrato{}, tremolo{};
        float glide = 1;
        glm::vec3 modulation{};
        float drive = 0;
        EFilter filter = EFilter::None;
        glm::vec3 cutoff{};
        float resonance = 0;
    };

    static Layer ReadLayer(const Modelling::Recipe& recipe);
    static float Oscillate(EWave wave, float phase, float step);
    static Signal Play(const Layer& layer, float frequency, float seconds);

    std::vector<Layer> _layers;
};

using Instruments = std::map<std::string, Instrument>;

}  // namespace Sounds
