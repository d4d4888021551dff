/*
 * Plays samples through OpenAL: the card stands for the device and its context, a buffer for
 * samples, and a voice for one playing of a buffer. A voice holds its buffer and a buffer its
 * card, so the context still exists when their names are deleted. The card keeps no handles but
 * asks for the current context, which therefore has to stay current as long as the card lives.
 */
#include "engine/audio/sound_card.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace Engine {

namespace {

/// The library would otherwise cap each voice at 1. Its limiter keeps the sum from clipping.
constexpr float MAX_GAIN = 16.0f;

// Any channel count but 1 is taken as stereo and any width but 8 as 16 bits, so other formats have
// to be converted beforehand.
ALenum SampleLayout(const WaveFormat& format) {
    if (format.channels == 1) return format.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return format.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

/// Without a sound card the drivers write a page of complaints to standard error, in the middle of the log.
ALCdevice* OpenDeviceQuietly() {
    // A spare copy of standard error, from which it is restored below. If none can be made, the
    // device is opened with the messages showing.
    const int log = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (log < 0) return alcOpenDevice(nullptr);
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(log);
    return device;
}

}  // namespace

std::shared_ptr<SoundCard> SoundCard::Open() {
    ALCdevice* device = OpenDeviceQuietly();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // No card object exists yet whose destructor could close the device.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Each source works out its own gain, since it may be positional only in part.
    alDistanceModel(AL_NONE);
    return std::make_shared<SoundCard>();
}

SoundCard::~SoundCard() {
    ALCcontext* context = alcGetCurrentContext();
    // The device is found through the context, so it is fetched before that goes. OpenAL wants a
    // context released before it is destroyed, and destroyed before its device is closed.
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundCard::SetPaused(bool isPaused) {
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    if (isPaused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

SoundBuffer::SoundBuffer(std::shared_ptr<SoundCard> card, const WaveFormat& format, std::string_view samples)
    : _card(std::move(card)) {
    alGenBuffers(1, &_name);
    // OpenAL copies the samples, so the view has to last for this call only.
    alBufferData(_name, SampleLayout(format), samples.data(), static_cast<ALsizei>(samples.size()), format.sampleRate);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &_name);
}

Voice::Voice(std::shared_ptr<SoundBuffer> buffer, double position, const Settings& settings)
    : _buffer(std::move(buffer)) {
    alGenSources(1, &_name);
    alSourcei(_name, AL_BUFFER, static_cast<ALint>(_buffer->_name));
    // Positions are measured from the listener, so the pan alone decides the direction.
    alSourcei(_name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_name, AL_MAX_GAIN, MAX_GAIN);
    alSourcef(_name, AL_SEC_OFFSET, static_cast<float>(position));
    // Applied before the start, so that the first samples already have the right gain, pitch and
    // pan.
    Apply(settings);
    alSourcePlay(_name);
}

Voice::~Voice() {
    alDeleteSources(1, &_name);
}

void Voice::Apply(const Settings& settings) {
    alSourcef(_name, AL_GAIN, settings.gain);
    alSourcef(_name, AL_PITCH, settings.pitch);
    alSourcei(_name, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // A point on the half circle in front of the listener, always at distance 1: a pan of 0 gives
    // (0, 0, -1), straight ahead, and 0.6 gives (0.6, 0, -0.8). The pan must lie within -1 and 1,
    // or the root is not a number.
    alSource3f(_name, AL_POSITION, settings.pan, 0.0f, -std::sqrt(1.0f - settings.pan * settings.pan));
}

}  // namespace Engine
