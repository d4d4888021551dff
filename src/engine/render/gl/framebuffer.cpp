#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <string_view>

#include "engine/render/gl/context.h"

namespace Engine::Gl {
namespace {

constexpr int SAMPLE_COUNT = 4;  // Every OpenGL ES 3 device has at least this many.

/// On a rasteriser that runs on the processor every sample costs as much as a pixel.
int SampleCount() {
    return Context::IsSoftware() ? 0 : SAMPLE_COUNT;
}

void Attach(unsigned renderbuffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

/// Whether textures may be kept in the window's order of channels, as a rasteriser on the processor's window is.
bool HasWindowOrder() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return true;
    }
    return false;
}

Color32 Unpremultiplied(Color32 color) {
    if (color.a == 0 || color.a == 255) return color;
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / color.a, 255)); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace

Framebuffer::Samples::Samples(int width, int height, bool isForWindow)
    : isInWindowOrder(isForWindow && HasWindowOrder()),
      color(isInWindowOrder ? Name::Kind::Texture : Name::Kind::Renderbuffer) {
    const int samples = SampleCount();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (isInWindowOrder) {
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    } else {
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    // The stencil marks where what is seen through was drawn, for what lies underfoot to keep off.
    Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, width, height);
}

Framebuffer::Framebuffer(int width, int height, TextureOptions picture) : _width(width), _height(height) {
    _picture.emplace(width, height, picture);
    // A render texture may be made in the middle of drawing something else.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture->Id(), 0);
    const GLfloat transparent[4] = {};
    glClearBufferfv(GL_COLOR, 0, transparent);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Framebuffer::Framebuffer(int width, int height, int left) : _width(width), _height(height), _left(left) {}

bool Framebuffer::DrawsIntoWindow() {
    Context::Current();
    return SampleCount() == 0;
}

unsigned Framebuffer::Target() const {
    return _picture ? static_cast<unsigned>(_framebuffer) : 0;
}

bool Framebuffer::IsWorldUpsideDown() const {
    // Only the window is drawn into with a twin of one sample; a picture's rows run the twin's way.
    return !_picture;
}

void Framebuffer::BeginWorld() {
    if (!_samples) _samples.emplace(_width, _height, IsWorldUpsideDown());
    glBindFramebuffer(GL_FRAMEBUFFER, _samples->framebuffer);
    glViewport(0, 0, _width, _height);
}

void Framebuffer::EndWorld() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Target());
    const int bottom = IsWorldUpsideDown() ? _height : 0;
    glBlitFramebuffer(0, 0, _width, _height, _left, bottom, _left + _width, _height - bottom, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

std::size_t Framebuffer::SampleBytes() const {
    constexpr std::size_t BYTES_PER_SAMPLE = 4 + 4;  // Colour, and depth with the stencil in a whole word.
    return static_cast<std::size_t>(_width) * _height * SAMPLE_COUNT * BYTES_PER_SAMPLE;
}

void Framebuffer::BeginFlat() {
    glBindFramebuffer(GL_FRAMEBUFFER, Target());
    glViewport(_left, 0, _width, _height);
}

void Framebuffer::Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Framebuffer::Discard() {
    const GLenum colour = Target() == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &colour);
}

Bitmap Framebuffer::Read() const {
    Bitmap pixels(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Target());
    glReadPixels(_left, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
    for (Color32& pixel : pixels.Pixels()) pixel = Unpremultiplied(pixel);
    return pixels;
}

void Framebuffer::CopyToWindow(int left) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (left > 0) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        if (!_picture) {
            // Only the sides: the frame is already between them.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, left, _height);
            glClear(GL_COLOR_BUFFER_BIT);
            glScissor(left + _width, 0, left + 1, _height);  // An odd width leaves one more column.
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        } else {
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    if (!_picture) {
        // Hands the frame to the driver. A window's swap would do the same, but an off-screen surface's is a no-op,
        // and a driver may drop what it was never asked to finish.
        glFlush();
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, left, 0, left + _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine::Gl
