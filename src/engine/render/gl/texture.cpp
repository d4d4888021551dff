#include "engine/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Engine::Gl {
namespace {

Color32 Premultiplied(Color32 color) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : _levels(std::min<int>(options.mipLevels + 1, std::bit_width(static_cast<unsigned>(std::max(width, height))))) {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, _levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

void Texture::Upload(const Bitmap& pixels, int begin, int end) {
    Bitmap rows = pixels.Crop(0, begin, pixels.Width(), end - begin);
    for (Color32& pixel : rows.Pixels()) pixel = Premultiplied(pixel);
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, rows.Width(), rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.Pixels().data());
    if (_levels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine::Gl
