#pragma once

#include "engine/render/texture.h"

namespace Engine {

namespace Gl {
class Framebuffer;
}

/// A texture that a camera draws into. It is transparent until then.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// Reads the picture back from the graphics card.
    const Bitmap& Pixels() const override;
    void Bind() const override;

    /// Where the picture is kept, for the renderer to draw into. Its multisampled buffer is let go once it has not been
    /// drawn into for a second of drawn frames, and when its camera is disabled.
    Gl::Framebuffer& Surface() const;
    /// Lets go of the multisampled buffer. The picture stays: a camera may have drawn it once, to be shown for long.
    void Release() const override;

private:
    Gl::Framebuffer& Made() const;

    mutable std::unique_ptr<Gl::Framebuffer> _surface;
    mutable Bitmap _readBack;
};

}  // namespace Engine
