#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace Testing {

/// Draws the running game as it stands, with no display. Pixel (0, 0) is the lower left corner.
///
/// When the environment variable TARNWICK_SCREENSHOTS names a folder, the picture is also saved there as `name`.png,
/// or under the name of the running test.
Engine::Bitmap Screenshot(std::string_view name = {});

}  // namespace Testing
