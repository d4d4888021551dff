#pragma once

#include <array>
#include <string>
#include <vector>

#include "instrument.h"

namespace Sounds {

/// One effect or tune: tracks of notes on a grid of steps. Effects.yaml and Music.yaml explain the keys.
class Score {
public:
    Score(const Modelling::Recipe& recipe, const Instruments& instruments);

    /// Mixed, levelled, and for a tune folded into a seamless loop.
    Signal Perform() const;

private:
    struct Note {
        const Instrument* instrument;
        int semitone;  ///< As in MIDI: 60 is middle C.
        int step;
        int length;
        float gain;
    };

    void ReadTrack(const Modelling::Recipe& track, const Instruments& instruments);
    int Semitone(int degree) const;

    float _stepSeconds;
    float _swing;
    float _reverb;
    float _level;
    int _key;
    int _stepsPerBar;
    std::array<int, 7> _scale;
    std::vector<int> _chords;  ///< The root degree of each bar; only tunes have any.
    std::vector<Note> _notes;
};

}  // namespace Sounds
