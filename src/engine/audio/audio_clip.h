#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/scene/asset.h"

namespace Engine {

class SoundBuffer;
struct ResourceFile;

/// Where the samples of a WAV file are, and what form they have.
struct WaveFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
};

/// A sound from a WAV file: 8-bit or 16-bit PCM, mono or stereo. Loading reads only the file's header; the samples
/// are read when the clip is first heard.
class AudioClip {
public:
    static constexpr std::string_view EXTENSIONS[] = {".wav"};
    static Asset<AudioClip> Load(const ResourceFile& file);

    AudioClip(std::filesystem::path file, const WaveFormat& format);

    /// Seconds, at pitch 1.
    float Length() const;
    const WaveFormat& Format() const { return _format; }

    /// Reads the samples now, so that the first play does not have to.
    void LoadAudioData();
    /// Frees the samples once nothing plays them. The next play reads them again.
    void UnloadAudioData();
    bool IsDataLoaded() const { return _isDataLoaded; }

private:
    friend class AudioSource;

    std::filesystem::path _file;
    WaveFormat _format;
    std::shared_ptr<SoundBuffer> _buffer;  ///< Stays empty without a sound card.
    bool _isDataLoaded = false;
};

}  // namespace Engine
