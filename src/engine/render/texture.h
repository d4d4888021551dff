#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics_memory.h"
#include "engine/scene/asset.h"

namespace Engine {

struct ResourceFile;

namespace Gl {
class Texture;
}

/// How a texture is sampled.
struct TextureOptions {
    int mipLevels = 0;         ///< Halved copies kept for drawing it smaller than it is.
    bool repeat = false;       ///< Whether coordinates outside 0..1 wrap around instead of clamping.
    bool isAlphaOnly = false;  ///< White with only alpha of its own (glyphs): a quarter of the memory.
    /// Read texel for texel, unfiltered: for a picture drawn upright at its own size on whole pixels, where filtering
    /// would give the same colours at a higher price (on a rasteriser on the processor, four reads for one).
    bool isTexelForTexel = false;
};

/// A picture that can be drawn. Its pixels are made when first drawn and sent to the graphics card, which then holds
/// the only copy: a picture that can be painted again (from a file, a drawing, a patch's own painter) is painted again
/// when the graphics card has let it go, under the budget, at a pause, or with a lost context. Only pixels that were
/// handed over as they are, or that someone read, stay in memory.
class Texture : public GraphicsResource {
public:
    /// Enough mip levels for any size.
    static constexpr int ALL_MIP_LEVELS = 16;

    static constexpr std::string_view EXTENSIONS[] = {".svg", ".png"};
    /// Reads only the size, and leaves the pixels for later. The texture repeats and has mip levels.
    static Asset<Texture> Load(const ResourceFile& file);

    /// A transparent texture.
    Texture(int width, int height, TextureOptions options = {});
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// A texture whose pixels `paint` makes on demand, in the size given here, as often as they are needed.
    Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options = {});
    ~Texture() override;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const TextureOptions& Options() const { return _options; }

    /// The pixels as they would be drawn now. They are kept from now on, so ask only to read them.
    virtual const Bitmap& Pixels() const;
    /// The picture without its patches, painted afresh or copied; nothing is kept.
    Bitmap Paint() const;
    /// Pixels that a caller has just had from `Paint`, for the next sending to the graphics card to take instead of
    /// painting them again. They are let go then, or on `Release`.
    void Offer(Bitmap painted) const;
    /// Replaces the whole picture, size included.
    void SetPixels(Bitmap pixels);
    /// Replaces the rectangle whose lower left corner is (x, y). In a texture with mip levels, its corner and its
    /// size must be whole texels of the smallest. These pixels are kept, since nothing could paint them again.
    void Update(int x, int y, Bitmap pixels);
    /// The same from a painter, which is asked whenever the picture must be sent to the graphics card again.
    void Update(int x, int y, std::function<Bitmap()> paint);
    /// The same from one byte of alpha per texel (glyphs), which is kept; the colour is white.
    void UpdateAlpha(int x, int y, int width, int height, std::vector<std::uint8_t> alpha);

    /// All pixels as floats, row by row from the bottom.
    std::vector<Color> GetColors() const;
    /// Replaces the picture by `width` x `height` colours in the order of GetColors.
    void SetColors(int width, int height, std::span<const Color> colors);
    std::vector<std::uint8_t> EncodeToPng() const { return Pixels().ToPng(); }

    /// Brings the copy on the graphics card up to date and binds it. For the renderer.
    virtual void Bind() const;
    /// Lets go of the graphics card's copy and of every copy in memory that can be painted again.
    void Release() const override;

private:
    struct Patch {
        int x = 0;
        int y = 0;
        std::function<Bitmap()> paint;  ///< Null when `pixels` are all there is.
        Bitmap pixels;
    };

    std::size_t UploadedBytes() const;

    int _width;
    int _height;
    TextureOptions _options;
    std::function<Bitmap()> _paint;
    Bitmap _pixels;        ///< Kept only when nothing can paint them.
    mutable Bitmap _read;  ///< What Pixels gave, until the picture changes or is released.
    mutable Bitmap _offered;
    std::vector<Patch> _patches;
    mutable std::size_t _uploadedPatches = 0;
    mutable std::unique_ptr<Gl::Texture> _uploaded;
};

}  // namespace Engine
