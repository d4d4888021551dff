#include "engine/render/picture_files.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/digest.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr float LONGEST_SIDE = 8192.0f;
constexpr std::size_t PNG_HEADER_SIZE = 24;  // It ends with the width and the height.
/// Packed pixels begin with the width and the height, as 32-bit numbers.
constexpr std::size_t PACKED_HEADER_SIZE = 8;
/// Unpacking takes the same time at any level; past this one, packing grows slow for little gain.
constexpr int PACKING_LEVEL = 9;
/// Drawings longer than this are backgrounds and titles, laid out at about their own size and so never drawn larger
/// than the screen's scale makes them. The smaller ones (icons, eggs, frames) may be zoomed, and keep their size.
constexpr float LARGE_DRAWING = 512.0f;
/// The screens whose large drawings are rasterised when the game is built: 1080 pixels wide, and every larger one,
/// draws a drawing at its own size; 720 is the other common width of phones; 540 is a window's. Each costs about
/// 175 kB of the game's files; any other screen rasterises its large drawings when it first draws them.
constexpr Vector2Int SCREENS_AHEAD[] = {{1080, 1920}, {720, 1280}, {540, 960}};
/// A raster's file begins with a digest of the packed pixels that follow.
constexpr std::size_t RASTER_DIGEST_SIZE = 16;

/// A picture as read from its file, with the size that it is laid out at.
struct Picture {
    std::shared_ptr<Texture> texture;
    SpriteBorder border;
    Vector2 size;
    bool isRasterised = false;  ///< Painted by rasterising a drawing, which is slow, rather than by decoding pixels.
};

/// A texture that `decode` paints on demand. A picture that turns out to be damaged is logged and left transparent.
std::shared_ptr<Texture> LazyTexture(float width, float height, std::function<Bitmap(int, int)> decode,
                                     TextureOptions options) {
    if (!(width >= 1.0f && width <= LONGEST_SIDE && height >= 1.0f && height <= LONGEST_SIDE)) {
        throw std::runtime_error("the picture's size is missing or out of range");
    }
    const Vector2Int size(Math::RoundToInt(width), Math::RoundToInt(height));
    auto paint = [size, decode = std::move(decode)] {
        try {
            return decode(size.x, size.y);
        } catch (const std::exception& error) {
            Log::Error(std::string("A picture is damaged: ") + error.what());
            return Bitmap();
        }
    };
    return std::make_shared<Texture>(size.x, size.y, std::move(paint), options);
}

/// The numbers in one attribute of an SVG document's root element.
std::vector<float> RootNumbers(std::string_view document, std::string_view attribute) {
    const std::size_t start = document.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("there is no <svg> element");
    std::string tag(document.substr(start, document.find('>', start) - start));
    std::ranges::replace_if(tag, [](char c) { return c == ',' || c == '\n' || c == '\t' || c == '\r'; }, ' ');

    const std::string opening = " " + std::string(attribute) + "=";
    const std::size_t at = tag.find(opening);
    std::vector<float> numbers;
    if (at == std::string::npos || at + opening.size() >= tag.size()) return numbers;
    std::istringstream value(tag.substr(at + opening.size() + 1));
    for (float number = 0.0f; value >> number;) numbers.push_back(number);
    return numbers;
}

/// The size that a drawing gives itself.
Vector2 SizeOfSvg(std::string_view document) {
    const std::vector<float> viewBox = RootNumbers(document, "viewBox");
    const auto side = [&](std::string_view attribute, std::size_t placeInViewBox) {
        const std::vector<float> given = RootNumbers(document, attribute);
        return !given.empty() ? given[0] : viewBox.size() == 4 ? viewBox[placeInViewBox] : 0.0f;
    };
    return {side("width", 2), side("height", 3)};
}

/// The size that a drawing of `size` is rasterised at where a sprite's pixels are `rasterScale` times its layout's.
Vector2 RasterSize(Vector2 size, float rasterScale) {
    return std::max(size.x, size.y) > LARGE_DRAWING ? glm::max(size * rasterScale, Vector2(1.0f)) : size;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The pixels that `PackPixels` packed. Throws std::runtime_error when they are damaged or not `size`.
Bitmap UnpackPixels(std::span<const std::uint8_t> packed, Vector2Int size) {
    std::array<std::uint32_t, 2> sides{};
    if (packed.size() < PACKED_HEADER_SIZE) throw std::runtime_error("the packed pixels have no size");
    std::memcpy(sides.data(), packed.data(), PACKED_HEADER_SIZE);
    if (sides[0] != static_cast<std::uint32_t>(size.x) || sides[1] != static_cast<std::uint32_t>(size.y)) {
        throw std::runtime_error("the packed pixels are of another size");
    }
    const std::span<const std::uint8_t> body = packed.subspan(PACKED_HEADER_SIZE);
    // Weighed before anything is made of that size, which the bytes alone name.
    const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * sizeof(Color32);
    if (ZSTD_getFrameContentSize(body.data(), body.size()) != bytes) {
        throw std::runtime_error("the packed pixels are too few or too many");
    }
    Bitmap pixels = Bitmap::ForOverwrite(size.x, size.y);
    const std::span<Color32> colors = pixels.Pixels();
    const std::size_t read = ZSTD_decompress(colors.data(), colors.size_bytes(), body.data(), body.size());
    if (ZSTD_isError(read)) throw std::runtime_error(ZSTD_getErrorName(read));
    if (read != colors.size_bytes()) throw std::runtime_error("the packed pixels are too few");
    return pixels;
}

/// A drawing whose pixels are `rasterScale` times its own size. Its raster made ahead for that size, if the build
/// left one, is decoded instead of rasterising the drawing.
Picture TextureFromSvg(const ResourceFile& file, std::string document, TextureOptions options, float rasterScale) {
    const Vector2 size = SizeOfSvg(document);
    const Vector2 pixels = RasterSize(size, rasterScale);
    const Vector2Int rounded(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y));
    std::optional<ResourceFile> ahead;
    for (const RasterAhead& raster : RastersAheadOf(file.resourcePath, document)) {
        static constexpr std::string_view EXTENSIONS[] = {RasterAhead::EXTENSION};
        if (raster.size == rounded) ahead = Resources::Locate(raster.path, EXTENSIONS);
    }
    auto rasterise = [text = std::move(document), ahead = std::move(ahead)](int w, int h) {
        if (ahead) {
            try {
                return UnpackRaster(BytesOf(ahead->ReadBytes()), {w, h});
            } catch (const std::exception& error) {
                // The drawing itself is still there.
                Log::Warning(ahead->resourcePath + ": its raster made ahead is damaged (" + error.what() +
                             "); the drawing is rasterised");
            }
        }
        return Bitmap::FromSvg(text, w, h);
    };
    const bool isRasterised = !ahead;
    return {LazyTexture(pixels.x, pixels.y, std::move(rasterise), options), {}, size, isRasterised};
}

SpriteBorder BorderOfSvg(std::string_view document) {
    const std::vector<float> sides = RootNumbers(document, "data-border");
    if (sides.empty()) return {};
    if (sides.size() != 4) throw std::runtime_error("data-border must be \"left top right bottom\"");
    return {sides[0], sides[1], sides[2], sides[3]};
}

/// The size that a PNG file gives in its first bytes.
Vector2 SizeOfPng(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() < PNG_HEADER_SIZE || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), bytes.begin())) {
        throw std::runtime_error("the picture is not a PNG file");
    }
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const std::uint8_t byte : bytes.subspan(at, 4)) value = value << 8 | byte;
        return static_cast<float>(value);
    };
    return {bigEndian(PNG_HEADER_SIZE - 8), bigEndian(PNG_HEADER_SIZE - 4)};
}

/// The tables name every thumbnail there is, so only the header is read until the picture is drawn.
std::shared_ptr<Texture> TextureFromPngFile(const ResourceFile& file, TextureOptions options) {
    std::array<std::uint8_t, PNG_HEADER_SIZE> header{};
    std::ifstream stream(file.file, std::ios::binary);
    if (!stream.is_open()) throw std::runtime_error("cannot be read");
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    const Vector2 size = SizeOfPng(std::span(header).first(stream.gcount()));
    const auto decode = [file](int, int) {
        const std::string bytes = file.ReadBytes();
        return Bitmap::FromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    };
    return LazyTexture(size.x, size.y, decode, options);
}

/// A large drawing is rasterised `rasterScale` times its size; other pictures keep theirs.
Picture ReadPicture(const ResourceFile& file, TextureOptions options, float rasterScale = 1.0f) {
    const bool isPng = file.extension == ".png";
    const std::string bytes = isPng ? "" : file.ReadBytes();
    try {
        if (isPng) {
            std::shared_ptr<Texture> texture = TextureFromPngFile(file, options);
            const Vector2 size(texture->Width(), texture->Height());
            return {std::move(texture), {}, size};
        }
        SpriteBorder border = BorderOfSvg(bytes);
        Picture picture = TextureFromSvg(file, bytes, options, rasterScale);
        picture.border = border;
        return picture;
    } catch (const std::runtime_error& error) {
        throw ContentError(file.file.string() + ": " + error.what());
    }
}

}  // namespace

std::vector<RasterAhead> RastersAheadOf(std::string_view resourcePath, std::string_view document) {
    const Vector2 size = SizeOfSvg(document);
    if (!(size.x >= 1.0f && size.y >= 1.0f && std::max(size.x, size.y) <= LONGEST_SIDE)) return {};
    const std::string name = "Rasters/" + std::string(resourcePath) + "." + Text::ToHex(Digest::Md5(document)) + ".";
    std::vector<RasterAhead> rasters;
    for (const Vector2Int screen : SCREENS_AHEAD) {
        const Vector2 pixels = RasterSize(size, std::min(Screen::LayoutScaleOf(screen), 1.0f));
        const Vector2Int rounded(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y));
        if (std::ranges::find(rasters, rounded, &RasterAhead::size) != rasters.end()) continue;
        rasters.push_back({name + std::to_string(rounded.x) + "x" + std::to_string(rounded.y), rounded});
    }
    return rasters;
}

std::vector<std::uint8_t> PackRaster(const Bitmap& pixels) {
    std::vector<std::uint8_t> packed = PackPixels(pixels);
    const std::string digest = Digest::Xxh128({reinterpret_cast<const char*>(packed.data()), packed.size()});
    packed.insert(packed.begin(), digest.begin(), digest.end());
    return packed;
}

Bitmap UnpackRaster(std::span<const std::uint8_t> file, Vector2Int size) {
    if (file.size() < RASTER_DIGEST_SIZE) throw std::runtime_error("the raster has no digest");
    const std::span<const std::uint8_t> packed = file.subspan(RASTER_DIGEST_SIZE);
    const std::string digest = Digest::Xxh128({reinterpret_cast<const char*>(packed.data()), packed.size()});
    if (!std::ranges::equal(file.first(RASTER_DIGEST_SIZE), BytesOf(digest))) {
        throw std::runtime_error("the raster's digest is not its bytes'");
    }
    return UnpackPixels(packed, size);
}

std::vector<std::uint8_t> PackPixels(const Bitmap& pixels) {
    const std::span<const Color32> colors = pixels.Pixels();
    const std::size_t size = colors.size_bytes();
    std::vector<std::uint8_t> packed(PACKED_HEADER_SIZE + ZSTD_compressBound(size));
    const std::array<std::uint32_t, 2> sides{static_cast<std::uint32_t>(pixels.Width()),
                                             static_cast<std::uint32_t>(pixels.Height())};
    std::memcpy(packed.data(), sides.data(), PACKED_HEADER_SIZE);
    const std::size_t written = ZSTD_compress(packed.data() + PACKED_HEADER_SIZE, packed.size() - PACKED_HEADER_SIZE,
                                              colors.data(), size, PACKING_LEVEL);
    if (ZSTD_isError(written)) throw std::runtime_error(ZSTD_getErrorName(written));
    packed.resize(PACKED_HEADER_SIZE + written);
    return packed;
}

std::shared_ptr<Texture> TextureFromPackedPixels(std::vector<std::uint8_t> packed, TextureOptions options) {
    std::array<std::uint32_t, 2> sides{};
    if (packed.size() < PACKED_HEADER_SIZE) throw std::runtime_error("the packed pixels have no size");
    std::memcpy(sides.data(), packed.data(), PACKED_HEADER_SIZE);
    const auto unpack = [packed = std::move(packed)](int width, int height) {
        return UnpackPixels(packed, {width, height});
    };
    return LazyTexture(static_cast<float>(sides[0]), static_cast<float>(sides[1]), unpack, options);
}

std::shared_ptr<Texture> TextureFromPng(std::vector<std::uint8_t> bytes, TextureOptions options) {
    const Vector2 size = SizeOfPng(bytes);
    return LazyTexture(size.x, size.y, [file = std::move(bytes)](int, int) { return Bitmap::FromPng(file); }, options);
}

Asset<Texture> Texture::Load(const ResourceFile& file) {
    return ReadPicture(file, {.mipLevels = ALL_MIP_LEVELS, .repeat = true}).texture;
}

Asset<Sprite> Sprite::Load(const ResourceFile& file) {
    // A sprite is laid out in the interface's units, so on a smaller screen a large drawing is rasterised only as
    // large as it is drawn there: fewer texels to paint, send, keep and read in every frame.
    auto [picture, border, size, isRasterised] =
        ReadPicture(file, {.mipLevels = Texture::ALL_MIP_LEVELS}, std::min(Screen::LayoutScale(), 1.0f));
    auto sprite = std::make_shared<Sprite>(std::move(picture), border, size);
    // Rasterising is slow, and a screen has dozens of drawings. A PNG, or a drawing rasterised when the game was
    // built, is quick enough to decode when it is first seen.
    if (isRasterised) Global<SpriteAtlas>().Expect(sprite);
    return sprite;
}

}  // namespace Engine
