#pragma once

#include <cstdint>
#include <string>

namespace Testing {

/// The bytes of a WAV file that holds a square wave in 16-bit mono.
inline std::string WaveFile(double seconds) {
    constexpr std::uint32_t RATE = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * RATE);
    const auto number = [](std::uint32_t value, int width) {
        std::string bytes;
        for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
        return bytes;
    };

    std::string file = "RIFF" + number(36 + 2 * frames, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) + number(1, 2) +
                       number(RATE, 4) + number(2 * RATE, 4) + number(2, 2) + number(16, 2) + "data" +
                       number(2 * frames, 4);
    for (std::uint32_t i = 0; i < frames; ++i) file += number(i % 20 < 10 ? 0x1000 : 0xF000, 2);
    return file;
}

}  // namespace Testing
