#pragma once

#include <optional>

#include "engine/render/gl/texture.h"

namespace Engine::Gl {

/// A picture that can be drawn into. The world is drawn into a multisampled twin with a depth buffer and resolved;
/// flat drawing, whose edges are already smooth, goes straight into the picture. A rasteriser that runs on the
/// processor gets a twin of one sample, since there every sample costs as much as a pixel.
///
/// A frame for the window may also go straight into the window's back buffer, with no picture of its own: that saves
/// copying every pixel once a frame, which on a processor's rasteriser costs as much as drawing a layer over the
/// whole screen.
class Framebuffer {
public:
    /// A picture of this size.
    Framebuffer(int width, int height, TextureOptions picture = {});
    /// The window's back buffer, of which this size is used, `left` pixels from its edge.
    Framebuffer(int width, int height, int left);

    /// Whether a frame for the window should be drawn straight into it. It can, where the world's samples are not
    /// averaged: a multisampled resolve may only go into a target of the same format, which a window's need not be.
    static bool DrawsIntoWindow();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The offset in the window, for a frame drawn into it.
    int Left() const { return _left; }
    bool IsWindow() const { return !_picture; }
    bool Alive() const { return _framebuffer.Alive(); }
    /// Only a picture has one.
    const Texture& Picture() const { return *_picture; }

    /// Makes the multisampled twin the target of drawing.
    void BeginWorld();
    /// Whether the world is to be drawn upside down into the twin, whose copy into the window turns it the right way
    /// up. The window's rows run the other way from a picture's. A rasteriser on the processor draws a copy that turns
    /// the rows over, or that changes the order of a pixel's channels, as a rectangle textured with the twin, which
    /// costs as much as a layer over the whole screen; so the twin for the window is kept in the window's order of
    /// channels and drawn upside down, and the copy is one of plain rows.
    bool IsWorldUpsideDown() const;
    /// Averages the twin's samples into the picture.
    void EndWorld();
    /// Lets go of the multisampled twin, until the world is next drawn.
    void ReleaseSamples() { _samples.reset(); }
    /// What the multisampled twin and its depth hold, made or not.
    std::size_t SampleBytes() const;
    /// Makes the picture the target of drawing.
    void BeginFlat();
    /// Clears whichever is the target: its depth always, its colour when one is given. In the window that is all of
    /// it, whose sides `CopyToWindow` then makes black again.
    void Clear(std::optional<Color> color);
    /// Declares the target's colours worthless, for a frame that will draw over every pixel of it: they are neither
    /// cleared nor, on a graphics card that draws in tiles, read back in.
    void Discard();

    Bitmap Read() const;
    /// Puts the frame in the window's back buffer, `left` pixels from its edge, with black to either side. A frame
    /// drawn into the window is already there, and only gets its black sides.
    void CopyToWindow(int left) const;

private:
    /// The multisampled twin.
    struct Samples {
        /// In the window's order of channels where `isForWindow` and the driver has it.
        Samples(int width, int height, bool isForWindow);

        /// Whether the colour is, being a texture: no renderbuffer of OpenGL ES may have that order.
        bool isInWindowOrder;
        Name framebuffer{Name::Kind::Framebuffer};
        Name color;
        Name depth{Name::Kind::Renderbuffer};
    };

    /// The framebuffer that flat drawing and the resolved world go into.
    unsigned Target() const;

    int _width;
    int _height;
    int _left = 0;
    std::optional<Texture> _picture;
    Name _framebuffer{Name::Kind::Framebuffer};  ///< Also tells, for the window, whether the context still lives.
    std::optional<Samples> _samples;
};

}  // namespace Engine::Gl
