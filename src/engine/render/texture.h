#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/scene/asset.h"

namespace Engine {

struct ResourceFile;

namespace Gl {
class Texture;
}

/// How a texture is sampled.
struct TextureOptions {
    int mipLevels = 0;    ///< Halved copies kept for drawing it smaller than it is.
    bool repeat = false;  ///< Whether coordinates outside 0..1 wrap around instead of clamping.
};

/// A picture that can be drawn. Its pixels are made when first read and reach the graphics card when first drawn,
/// so a run that draws nothing pays for neither.
class Texture {
public:
    /// Enough mip levels for any size.
    static constexpr int ALL_MIP_LEVELS = 16;

    static constexpr std::string_view EXTENSIONS[] = {".svg", ".png"};
    /// Reads only the size, and leaves the pixels for later. The texture repeats and has mip levels.
    static Asset<Texture> Load(const ResourceFile& file);

    /// A transparent texture.
    Texture(int width, int height, TextureOptions options = {});
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// A texture whose pixels `paint` makes on demand, in the size given here.
    Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options = {});
    virtual ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// The pixels as they would be drawn now.
    virtual const Bitmap& Pixels() const;
    /// Replaces the whole picture, size included.
    void SetPixels(Bitmap pixels);
    /// Replaces the rectangle whose lower left corner is (x, y). In a texture with mip levels, its corner and its
    /// size must be whole texels of the smallest.
    void Update(int x, int y, Bitmap pixels);
    /// The same from one byte of alpha per texel (glyphs); the colour becomes white.
    void UpdateAlpha(int x, int y, int width, int height, std::span<const std::uint8_t> alpha);

    /// All pixels as floats, row by row from the bottom.
    std::vector<Color> GetColors() const;
    /// Replaces the picture by `width` x `height` colours in the order of GetColors.
    void SetColors(int width, int height, std::span<const Color> colors);
    std::vector<std::uint8_t> EncodeToPng() const { return Pixels().ToPng(); }

    /// Brings the copy on the graphics card up to date and binds it. For the renderer.
    virtual void Bind() const;

private:
    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    Bitmap& Painted() const;

    int _width;
    int _height;
    TextureOptions _options;
    mutable std::function<Bitmap()> _paint;
    mutable Bitmap _pixels;  ///< Empty until it is painted; an atlas page is only ever its patches.
    mutable std::vector<Patch> _patches;
    mutable std::size_t _uploadedPatches = 0;
    mutable std::unique_ptr<Gl::Texture> _uploaded;
};

}  // namespace Engine
