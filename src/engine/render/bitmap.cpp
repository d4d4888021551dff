/*
 * Converts pictures between PNG or SVG data and `Bitmap`, and copies parts of one bitmap into
 * another. A `Bitmap` counts its rows from the bottom and an SDL surface stores them from the top,
 * so loading and saving both turn the rows over, with `RowFromBottom` finding the surface's side.
 * SDL objects made for the work are held by owning pointers, so an exception on the way still
 * frees them.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/files.h"

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership of what an SDL call returned, and turns its null into an exception with SDL's
// own message. It must wrap the call directly, before another SDL call can replace that message.
Surface Own(SDL_Surface* surface) {
    if (surface == nullptr) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Stream OpenBytes(const void* data, std::size_t size) {
    // The stream reads the caller's memory without copying it, so the data must outlive the
    // stream. SDL gives null for a size of zero.
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) throw std::runtime_error("the picture is empty");
    return {stream, SDL_RWclose};
}

std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    // Rows are `pitch` bytes apart, which may be more than the pixels need. In a surface 3 high, y
    // = 0 is stored row 2.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

/// The top left of a surface.
Bitmap ToBitmap(Surface surface, int width, int height) {
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only once the converted one exists. The rows are copied as raw
        // bytes below, so the format has to be right by then.
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // A surface as large as the picture, as a rasteriser's and a decoder's are, covers every pixel.
    Bitmap bitmap =
        surface->w >= width && surface->h >= height ? Bitmap::ForOverwrite(width, height) : Bitmap(width, height);
    // Counts from the top in both pictures, so surplus rows fall off the bottom: for a height of 5
    // and a surface of 6, stored rows 0 to 4 are copied to rows 4 to 0. Where the surface is
    // smaller, the bitmap keeps its default fill.
    for (int down = 0; down < std::min(height, surface->h); ++down) {
        std::memcpy(&bitmap.At(0, height - 1 - down), RowFromBottom(*surface, surface->h - 1 - down),
                    std::min(width, surface->w) * sizeof(Color32));
    }
    return bitmap;
}

std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL expects the number of items written, not of bytes; a smaller number would mean failure.
    return count;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

Bitmap Bitmap::ForOverwrite(int width, int height) {
    Bitmap bitmap;
    bitmap._width = std::max(width, 0);
    bitmap._height = std::max(height, 0);
    // No fill colour is given, so the caller must write every pixel before reading any.
    bitmap._pixels.resize(static_cast<std::size_t>(bitmap._width) * bitmap._height);
    return bitmap;
}

Bitmap Bitmap::FromPng(std::span<const std::uint8_t> bytes) {
    // The temporary stream lives until the end of this statement, so it is closed only after the
    // decoding is done.
    Surface surface = Own(IMG_LoadPNG_RW(OpenBytes(bytes.data(), bytes.size()).get()));
    const int width = surface->w;
    const int height = surface->h;
    return ToBitmap(std::move(surface), width, height);
}

Bitmap Bitmap::FromSvg(std::string_view document, int width, int height) {
    const Stream stream = OpenBytes(document.data(), document.size());
    // The rasteriser rounds its size up, and the spare row is at the bottom.
    return ToBitmap(Own(IMG_LoadSizedSVG_RW(stream.get(), width, height)), width, height);
}

std::vector<std::uint8_t> Bitmap::ToPng() const {
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < _height; ++y) std::memcpy(RowFromBottom(*surface, y), &At(0, y), _width * sizeof(Color32));

    std::vector<std::uint8_t> bytes;
    SDL_RWops stream{};
    stream.write = AppendToVector;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 tells SDL_image not to close the stream, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The picture is encoded in full before the file is touched, so a failure to encode leaves the
    // old file as it was.
    const std::vector<std::uint8_t> bytes = ToPng();
    std::string reason;
    if (!Files::Replace(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &reason)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + reason);
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Clips to both pictures. A source 4 wide pasted at x = -1 gives left 0 and right 3, and
    // reading starts at its column 1.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

Bitmap Bitmap::Crop(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    // Shifting by the negative corner brings column `x` of this picture to column 0 of the part.
    // What lies outside this picture keeps the default fill.
    part.Paste(*this, -x, -y);
    return part;
}

}  // namespace Engine
