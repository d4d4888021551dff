#pragma once

#include <optional>

#include "engine/render/gl/texture.h"

namespace Engine::Gl {

/// A picture that can be drawn into. The world is drawn into a multisampled twin with a depth buffer and resolved;
/// flat drawing, whose edges are already smooth, goes straight into the picture. A rasteriser that runs on the
/// processor gets a twin of one sample, since there every sample costs as much as a pixel.
class Framebuffer {
public:
    Framebuffer(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Alive() const { return _picture.Alive(); }
    const Texture& Picture() const { return _picture; }

    /// Makes the multisampled twin the target of drawing.
    void BeginWorld();
    /// Averages the twin's samples into the picture.
    void EndWorld();
    /// Lets go of the multisampled twin, until the world is next drawn.
    void ReleaseSamples() { _samples.reset(); }
    /// What the multisampled twin and its depth hold, made or not.
    std::size_t SampleBytes() const;
    /// Makes the picture the target of drawing.
    void BeginFlat();
    /// Clears whichever is the target: its depth always, its colour when one is given.
    void Clear(std::optional<Color> color);

    Bitmap Read() const;
    /// Copies the picture into the window's back buffer, `left` pixels from its edge, with black to either side.
    void CopyToWindow(int left) const;

private:
    /// The multisampled twin.
    struct Samples {
        Samples(int width, int height);

        Name framebuffer{Name::Kind::Framebuffer};
        Name color{Name::Kind::Renderbuffer};
        Name depth{Name::Kind::Renderbuffer};
    };

    int _width;
    int _height;
    Texture _picture;
    Name _framebuffer{Name::Kind::Framebuffer};
    std::optional<Samples> _samples;
};

}  // namespace Engine::Gl
