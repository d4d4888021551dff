/*
 * Finds the samples in a WAV file by walking its chunks, and later reads them into a sound buffer.
 * `Load` parses the header and throws on a form that cannot be played, so a clip made by it has a
 * usable format. `LoadAudioData` then goes straight to the stored offset and size without parsing
 * again.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_world.h"
#include "engine/audio/sound_card.h"
#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace Engine {

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::uint32_t PCM = 1;
constexpr std::uint32_t MAX_SAMPLE_RATE = 384'000;

/// Fewer bytes than asked for at the end of the file.
std::string ReadAt(std::istream& file, std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    // A read that met the end of the file leaves the stream failed, and later seeks and reads
    // would then do nothing.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // Cut to what was really read; callers compare the size to notice a short read.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// The lowest byte comes first: 44 AC 00 00 in hex gives 0x44 + 0xAC * 256 = 44100. The caller must
// make sure that `offset + width` lies within `bytes`.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return value;
}

// Bytes of one sample for each channel: 16-bit stereo takes 4, 8-bit mono 1. It is used as a
// divisor, and the forms that `ParseFormat` lets through never make it 0.
std::size_t FrameSize(const WaveFormat& format) {
    return static_cast<std::size_t>(format.channels * format.bitsPerSample / 8);
}

WaveFormat ParseFormat(std::string_view chunk) {
    if (chunk.size() < FORMAT_SIZE) throw std::runtime_error("the WAV format is cut short");
    const std::uint32_t channels = LittleEndian(chunk, 2, 2);
    const std::uint32_t sampleRate = LittleEndian(chunk, 4, 4);
    const std::uint32_t bits = LittleEndian(chunk, 14, 2);
    // Checked while the values are still unsigned and before they are narrowed to int.
    if (LittleEndian(chunk, 0, 2) != PCM || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
        sampleRate == 0 || sampleRate > MAX_SAMPLE_RATE) {
        throw std::runtime_error("only 8-bit and 16-bit PCM in mono or stereo can be played");
    }
    return {static_cast<int>(channels), static_cast<int>(sampleRate), static_cast<int>(bits)};
}

WaveFormat ReadHeader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string header = ReadAt(file, 0, FILE_HEADER_SIZE);
    if (header.size() < FILE_HEADER_SIZE || !header.starts_with("RIFF") || !header.ends_with("WAVE")) {
        throw std::runtime_error("not a WAV file");
    }

    const std::size_t fileSize = std::filesystem::file_size(path);
    WaveFormat format;
    // The condition leaves room for a whole chunk header, so `fileSize - offset` below cannot wrap
    // around.
    for (std::size_t offset = FILE_HEADER_SIZE; offset + CHUNK_HEADER_SIZE <= fileSize;) {
        const std::string chunk = ReadAt(file, offset, CHUNK_HEADER_SIZE);
        if (chunk.size() < CHUNK_HEADER_SIZE) break;
        offset += CHUNK_HEADER_SIZE;
        // A chunk may claim more than the file holds; the size is cut to what is left, so a
        // shortened file keeps the samples it has.
        const std::size_t size = std::min<std::size_t>(LittleEndian(chunk, 4, 4), fileSize - offset);
        if (chunk.starts_with("fmt ")) format = ParseFormat(ReadAt(file, offset, std::min(size, FORMAT_SIZE)));
        // Samples count only once a format was read, since `channels` is 0 until then. A data
        // chunk ahead of the format is skipped like an unknown one.
        if (chunk.starts_with("data") && format.channels != 0) {
            // The samples are read whole when the sound is first played.
            if (size > Files::MAX_READ_BYTES) {
                throw std::runtime_error(fmt::format("the samples take more than {} bytes", Files::MAX_READ_BYTES));
            }
            format.dataOffset = offset;
            // Leaves out a broken last frame: 10 bytes of 16-bit stereo become 8.
            format.dataSize = size - size % FrameSize(format);
            return format;
        }
        // Chunks start at even offsets, so one of 7 bytes is followed by a padding byte that its
        // size does not count.
        offset += size + size % 2;
    }
    throw std::runtime_error("the WAV file has no samples");
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const ResourceFile& file) {
    return std::make_shared<AudioClip>(file.file, ReadHeader(file.file));
}

AudioClip::AudioClip(std::filesystem::path file, const WaveFormat& format) : _file(std::move(file)), _format(format) {}

float AudioClip::Length() const {
    // 176400 bytes of 16-bit stereo are 44100 frames, which at 44100 Hz last one second.
    const std::size_t frames = _format.dataSize / FrameSize(_format);
    return static_cast<float>(frames) / static_cast<float>(_format.sampleRate);
}

void AudioClip::LoadAudioData() {
    if (_isDataLoaded) return;
    // Set before anything can fail, so a missing card or a failed read is not tried again on each
    // play, but only after `UnloadAudioData`.
    _isDataLoaded = true;
    const auto& card = Global<AudioWorld>().Card();
    if (!card) return;

    std::ifstream file(_file, std::ios::binary);
    const std::string samples = ReadAt(file, _format.dataOffset, _format.dataSize);
    // The file may have changed or gone since its header was read. The buffer then stays empty,
    // and a source makes no voice for it.
    if (samples.size() != _format.dataSize) return Log::Error(_file.string() + ": the samples cannot be read");
    _buffer = std::make_shared<SoundBuffer>(card, _format, samples);
}

void AudioClip::UnloadAudioData() {
    _isDataLoaded = false;
    _buffer.reset();
}

}  // namespace Engine
