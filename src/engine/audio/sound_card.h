#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// The open output device. Buffers and voices share it, so it closes after the last of them.
class SoundCard {
public:
    /// None on a machine without one.
    static std::shared_ptr<SoundCard> Open();

    /// Takes over the context that `Open` has made current.
    SoundCard() = default;
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// Holds every voice where it is.
    void SetPaused(bool isPaused);
};

/// Samples that the card can play.
class SoundBuffer {
public:
    SoundBuffer(std::shared_ptr<SoundCard> card, const WaveFormat& format, std::string_view samples);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

private:
    friend class Voice;

    std::shared_ptr<SoundCard> _card;
    unsigned _name = 0;
};

/// One sound that the card is mixing. Destroying it cuts the sound off.
class Voice {
public:
    struct Settings {
        float gain;
        float pitch;
        float pan;  ///< From -1 at the left to 1 at the right.
        bool loop;
    };

    /// Starts to play `position` seconds into the buffer.
    Voice(std::shared_ptr<SoundBuffer> buffer, double position, const Settings& settings);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const Settings& settings);

private:
    std::shared_ptr<SoundBuffer> _buffer;
    unsigned _name = 0;
};

}  // namespace Engine
