#pragma once

#include <filesystem>
#include <string>

#include "modelling/model.h"

namespace Modelling {

/// The model as a binary glTF 2.0 file, mirrored in x into that format's right-handed space.
std::string EncodeGlb(const Model& model);

/// Writes the model, making the folders on the way; a file that is already right is left untouched. Throws when it
/// cannot.
void WriteGlb(const Model& model, const std::filesystem::path& file);

/// Writes a texture on its own, in the same way.
void WritePng(const Texture& texture, const std::filesystem::path& file);

}  // namespace Modelling
