#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

#include "engine/render/gl/context.h"

namespace Engine::Gl {
namespace {

/// Each channel times alpha, rounded; most texels are opaque, and keep their colour.
void Premultiply(std::span<Color32> texels) {
    const auto scale = [](std::uint8_t channel, std::uint8_t alpha) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    for (Color32& texel : texels) {
        if (texel.a != 255)
            texel = {scale(texel.r, texel.a), scale(texel.g, texel.a), scale(texel.b, texel.a), texel.a};
    }
}

/// Blending two mip levels costs a rasteriser on the processor a third of the time of a textured pixel; there the
/// nearer level alone is read.
GLint MinifyingFilter(int levels) {
    if (levels == 1) return GL_LINEAR;
    return Context::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

/// Each texel the mean of the four below it, rounded, channel by channel.
Bitmap Halved(const Bitmap& full) {
    Bitmap half = Bitmap::ForOverwrite(std::max(full.Width() / 2, 1), std::max(full.Height() / 2, 1));
    const int right = full.Width() > 1 ? 1 : 0;
    const int up = full.Height() > 1 ? 1 : 0;
    constexpr int CHANNELS = sizeof(Color32);
    for (int y = 0; y < half.Height(); ++y) {
        // As bytes, so that the channels of neighbouring texels are summed together.
        const auto* low = reinterpret_cast<const std::uint8_t*>(&full.At(0, 2 * y));
        const auto* high = reinterpret_cast<const std::uint8_t*>(&full.At(0, 2 * y + up));
        auto* out = reinterpret_cast<std::uint8_t*>(&half.At(0, y));
        for (int x = 0; x < half.Width(); ++x) {
            for (int channel = 0; channel < CHANNELS; ++channel) {
                const int left = 2 * x * CHANNELS + channel;
                const int sum = low[left] + low[left + right * CHANNELS] + high[left] + high[left + right * CHANNELS];
                out[x * CHANNELS + channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Copy(const Bitmap& pixels, int level, int x, int y, bool isAlphaOnly) {
    if (!isAlphaOnly) {
        glTexSubImage2D(GL_TEXTURE_2D, level, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Pixels().data());
        return;
    }
    std::vector<std::uint8_t> alpha(pixels.Pixels().size());
    std::ranges::transform(pixels.Pixels(), alpha.begin(), &Color32::a);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, pixels.Width(), pixels.Height(), GL_RED, GL_UNSIGNED_BYTE,
                    alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : _width(width),
      _height(height),
      _levels(std::min<int>(options.mipLevels + 1, std::bit_width(static_cast<unsigned>(std::max(width, height))))),
      _isAlphaOnly(options.isAlphaOnly) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, _levels, _isAlphaOnly ? GL_R8 : GL_RGBA8, width, height);
    if (_isAlphaOnly) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.isTexelForTexel ? GL_NEAREST : MinifyingFilter(_levels));
    if (options.isTexelForTexel) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

// The mip levels are made here because the driver can only remake all of a page for one small picture.
void Texture::Upload(Bitmap pixels, int x, int y) {
    if (!_isAlphaOnly) Premultiply(pixels.Pixels());
    Bind();
    for (int level = 0; level < _levels; ++level) {
        if (level > 0) pixels = Halved(pixels);
        Copy(pixels, level, x >> level, y >> level, _isAlphaOnly);
    }
}

void Texture::Clear() {
    Bind();
    for (int level = 0; level < _levels; ++level) {
        const Bitmap row(std::max(_width >> level, 1), 1);
        for (int y = 0; y < std::max(_height >> level, 1); ++y) Copy(row, level, 0, y, _isAlphaOnly);
    }
}

}  // namespace Engine::Gl
