#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// A colour in four bytes, as pictures and vertices store it. White unless told otherwise.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    /// Rounds, after clamping each channel to 0..1.
    constexpr Color32(const Color& color)
        : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return channel > 0.0f ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.0f + 0.5f) : 0;
    }
};

}  // namespace Engine
