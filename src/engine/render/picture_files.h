#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// A texture that reads only the file's header now, and decodes the pixels when they are needed. Throws
/// std::runtime_error when the bytes are no PNG file.
std::shared_ptr<Texture> TextureFromPng(std::vector<std::uint8_t> bytes, TextureOptions options);

/// A picture's pixels, compressed as a whole for a form made when the game is built: a few times quicker to unpack
/// than a PNG file is to decode, and no larger. Its bytes name its size.
std::vector<std::uint8_t> PackPixels(const Bitmap& pixels);
/// A texture that keeps `packed`, from `PackPixels`, and unpacks the pixels when they are needed. Throws
/// std::runtime_error when the bytes name no size.
std::shared_ptr<Texture> TextureFromPackedPixels(std::vector<std::uint8_t> packed, TextureOptions options);

/// A raster of a drawing made when the game is built, as a file of the resource path `path` and the extension
/// `EXTENSION`. Decoding it takes a fraction of the time that rasterising the drawing does. The path holds a digest of
/// the drawing and the raster's size, so an edited drawing, or a screen that draws it at another size, finds none.
struct RasterAhead {
    static constexpr std::string_view EXTENSION = ".pixels";

    std::string path;
    Vector2Int size;
};

/// The rasters that the build makes of the drawing `document`, found at `resourcePath`. A drawing of a few hundred
/// pixels is always rasterised at its own size, and has that one. A large one is rasterised at the size a screen draws
/// it at, and has those of the commonest screens: its own size, which every screen from 1080 pixels wide draws, and
/// those of 720 and 540 pixels wide. None when the document gives itself no size; throws std::runtime_error when it is
/// no drawing.
std::vector<RasterAhead> RastersAheadOf(std::string_view resourcePath, std::string_view document);

/// A raster's file: its pixels packed, as `PackPixels` packs them, behind a digest of the packed bytes.
std::vector<std::uint8_t> PackRaster(const Bitmap& pixels);
/// The pixels of a raster's file. Throws std::runtime_error when the file is damaged or its pixels are not `size`.
Bitmap UnpackRaster(std::span<const std::uint8_t> file, Vector2Int size);

}  // namespace Engine
