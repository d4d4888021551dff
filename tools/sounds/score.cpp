/*
 * Parses a line-based notation into a flat list of notes, then renders that list. Whether there
 * are chords decides nearly everything: with them the score is a tune, counted in bars and folded
 * into a loop; without them it is an effect, counted in steps and trimmed. The constructor reads
 * the bar length and the chords before the tracks, which depend on both. Notes point into the
 * caller's Instruments, which must outlive the score.
 */
#include "score.h"

#include <charconv>
#include <cmath>
#include <ranges>
#include <sstream>
#include <tuple>

namespace Sounds {
namespace {

using Modelling::Recipe;
using Scale = std::array<int, 7>;

constexpr float LONGEST_STEP = 10;
constexpr Scale MAJOR{0, 2, 4, 5, 7, 9, 11};

/// The words of a line of notes, without its bar lines.
std::vector<std::string> Words(const Recipe& line) {
    std::istringstream stream(line.Text(""));
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        if (word != "|") words.push_back(word);
    }
    return words;
}

/// "1+3+5" gives 1, 3 and 5.
std::vector<int> Degrees(const std::string& word, const Recipe& line) {
    std::vector<int> degrees;
    for (const auto piece : std::views::split(word, '+')) {
        const std::string text(piece.begin(), piece.end());
        // The number is parsed straight into a new last element. `text` is a string of its own so
        // that a terminator follows the digits; "3x" stops at the x and fails, as does an empty
        // piece.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), degrees.emplace_back());
        if (error != std::errc() || *end != '\0') line.Fail("'" + word + "' is not a note");
    }
    return degrees;
}

Scale ReadScale(const Recipe& mode) {
    if (!mode) return MAJOR;
    return mode.Choice<Scale>({{"major", MAJOR},
                               {"minor", {0, 2, 3, 5, 7, 8, 10}},
                               {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                               {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
                               {"phrygian", {0, 1, 3, 5, 7, 8, 10}}});
}

}  // namespace

Score::Score(const Recipe& recipe, const Instruments& instruments)
    : _stepSeconds(recipe["tempo"] ? 30 / recipe["tempo"].Float() : recipe["step"].Float(0.08f)),
      _swing(recipe["swing"].Float(0)),
      _reverb(recipe["reverb"].Float(0)),
      _level(recipe["level"].Float(recipe["chords"] ? -17.0f : -15.0f)),
      _key(recipe["key"].Int(60)),
      _stepsPerBar(recipe["bar"].Int(8)),
      _scale(ReadScale(recipe["mode"])) {
    // Written as a negation so that a NaN fails too. A tempo counts two steps to the beat: 120
    // gives 30 / 120 = 0.25 seconds.
    if (!(_stepSeconds > 0 && _stepSeconds <= LONGEST_STEP)) recipe.Fail("the step or the tempo is out of range");
    if (_stepsPerBar < 1) recipe["bar"].Fail("a bar needs at least one step");
    if (_swing < 0 || _swing >= 1) recipe["swing"].Fail("swing is a share of a step, from 0 to below 1");
    // Only the first degree of a chord word is kept, as the root of its bar.
    for (const std::string& word : Words(recipe["chords"])) _chords.push_back(Degrees(word, recipe["chords"]).front());
    for (const Recipe& track : recipe["tracks"].Items()) ReadTrack(track, instruments);
    if (_notes.empty()) recipe.Fail("there are no notes");
}

void Score::ReadTrack(const Recipe& track, const Instruments& instruments) {
    const auto instrument = instruments.find(track["play"].Text());
    if (instrument == instruments.end()) track["play"].Fail("unknown instrument '" + track["play"].Text() + "'");
    const bool followsChords = static_cast<bool>(track["riff"]);
    const Recipe line = track[followsChords ? "riff" : "notes"];
    const auto words = line ? Words(line) : std::vector<std::string>{"1"};
    const int wordCount = static_cast<int>(words.size());
    const bool isTune = !_chords.empty();
    // An empty line must fail here, because the word count is a divisor below. In a tune with 8
    // steps to the bar, 16 words pass and 12 do not.
    if (words.empty() || (isTune && wordCount % _stepsPerBar != 0)) line.Fail("the notes do not fill whole bars");
    if (followsChords && !isTune) line.Fail("a riff needs chords");

    // In a tune 'from' and 'until' count bars, 'until' being exclusive, and the words repeat to
    // fill the stretch. In an effect 'from' counts steps and the words are played once.
    const int firstStep = track["from"].Int(0) * (isTune ? _stepsPerBar : 1);
    const int endStep =
        isTune ? track["until"].Int(static_cast<int>(_chords.size())) * _stepsPerBar : firstStep + wordCount;
    if (firstStep < 0 || firstStep >= endStep || (isTune && endStep > std::ssize(_chords) * _stepsPerBar)) {
        track.Fail("'from' and 'until' must mark a stretch within the score");
    }
    const int shift = 12 * track["octave"].Int(0);
    const float gain = track["gain"].Float(1);
    // Index of the first note begun by the latest word; a "-" lengthens everything from there on.
    // "1+3 - -" gives two notes of length 3. A rest moves the index to the end, so a "-" after it
    // lengthens nothing, and starting at the end protects the previous track's notes.
    std::size_t sounding = _notes.size();
    for (int step = firstStep; step < endStep; ++step) {
        const std::string& word = words[(step - firstStep) % wordCount];
        if (word == "-") {
            for (Note& note : _notes | std::views::drop(sounding)) ++note.length;
            continue;
        }
        sounding = _notes.size();
        if (word == ".") continue;
        // Degrees count from 1, hence the subtraction: over chord 5, degree 3 becomes 4 + 3 = 7.
        const int root = followsChords ? _chords.at(step / _stepsPerBar) - 1 : 0;
        const float accent = isTune && step % 2 == 1 ? 0.8f : 1;
        for (const int degree : Degrees(word, line)) {
            _notes.push_back({&instrument->second, Semitone(root + degree) + shift, step, 1, gain * accent});
        }
    }
}

int Score::Semitone(int degree) const {
    // Rounding down rather than towards zero makes degrees below 1 work: 0 gives octave -1 and
    // index 6, in major one semitone under the key. Degree 8 gives octave 1 and index 0.
    const int octave = static_cast<int>(std::floor((degree - 1) / 7.0));
    return _key + 12 * octave + _scale[degree - 1 - 7 * octave];
}

Signal Score::Perform() const {
    // A tune repeats few distinct notes many times.
    std::map<std::tuple<const Instrument*, int, int>, Signal> played;
    Signal mix;
    for (const Note& note : _notes) {
        // The length is part of the key because it shapes the envelope and the glide, not just
        // where the sound is cut.
        Signal& samples = played[{note.instrument, note.semitone, note.length}];
        if (samples.empty()) {
            const float frequency = 440 * std::exp2(static_cast<float>(note.semitone - 69) / 12);
            samples = note.instrument->Play(frequency, static_cast<float>(note.length) * _stepSeconds * 0.92f);
        }
        // Odd steps come late by the swing's share of a step: with 0.3, step 3 starts at 3.3. A
        // swing below 1 keeps it ahead of step 4.
        const float beat = static_cast<float>(note.step) + (note.step % 2 == 1 ? _swing : 0);
        Mix(mix, samples, SamplesIn(beat * _stepSeconds), note.gain);
    }

    // Comes before the trim or the fold, so that an effect keeps its fading tail and a tune's tail
    // rings on over the loop's start.
    AddReverb(mix, _reverb);
    if (_chords.empty()) {
        TrimSilence(mix);
    } else {
        // The length comes from the chords, not from the last note: 4 bars of 8 steps at 0.25
        // seconds loop after 8 seconds, even if the last bar is silent.
        WrapIntoLoop(mix, SamplesIn(static_cast<float>(_chords.size() * _stepsPerBar) * _stepSeconds));
    }
    MatchLevel(mix, _level);
    return mix;
}

}  // namespace Sounds
