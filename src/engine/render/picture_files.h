#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

/// A raster of a drawing made when the game is built, as a PNG file of the resource path `path`. A drawing of a few
/// hundred pixels is always rasterised at its own size, so that raster can be made ahead; decoding it takes a fraction
/// of the time that rasterising does. The path holds a digest of the drawing, so an edited one finds none.
struct RasterAhead {
    std::string path;
    Vector2Int size;
};

/// The raster that the drawing `document`, found at `resourcePath`, may have made ahead; none for a large drawing,
/// which is rasterised at the size a screen draws it. Throws std::runtime_error when the document has no size.
std::optional<RasterAhead> RasterAheadOf(std::string_view resourcePath, std::string_view document);

}  // namespace Engine
