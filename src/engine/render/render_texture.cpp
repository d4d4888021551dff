/*
 * Makes the framebuffer on first use, and again once it is no longer alive, so that drawing,
 * reading back and binding share one lazy step.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/framebuffer.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

RenderTexture::~RenderTexture() = default;

const Bitmap& RenderTexture::Pixels() const {
    _readBack = Surface().Read();
    return _readBack;
}

void RenderTexture::Bind() const {
    Made().Picture().Bind();
}

Gl::Framebuffer& RenderTexture::Surface() const {
    constexpr std::int64_t IDLE_FRAMES = 60;
    Gl::Framebuffer& surface = Made();
    // Reading the picture back comes through here too, but binding does not, so merely showing it
    // does not hold the samples.
    Hold(surface.SampleBytes(), IDLE_FRAMES);
    return surface;
}

void RenderTexture::Release() const {
    if (_surface) _surface->ReleaseSamples();
    Unlist();
}

Gl::Framebuffer& RenderTexture::Made() const {
    if (!_surface || !_surface->Alive()) _surface = std::make_unique<Gl::Framebuffer>(Width(), Height());
    return *_surface;
}

}  // namespace Engine
