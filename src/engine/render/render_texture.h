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

    /// Where the picture is kept. For the renderer.
    Gl::Framebuffer& Surface() const;

private:
    mutable std::unique_ptr<Gl::Framebuffer> _surface;
    mutable Bitmap _readBack;
};

}  // namespace Engine
