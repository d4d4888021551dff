#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// A texture that reads only the file's header now, and decodes the pixels when they are needed. Throws
/// std::runtime_error when the bytes are no PNG file.
std::shared_ptr<Texture> TextureFromPng(std::vector<std::uint8_t> bytes, TextureOptions options);

}  // namespace Engine
