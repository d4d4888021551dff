#pragma once

#include "creatures/traits.h"
#include "modelling/model.h"

namespace Creatures {

/// Paints a creature's texture in the shared layout: hide or clothes, face, eyes, and then the recipe's `paint`.
/// `scale` is the number of pixels to each of the layout's.
Modelling::Texture PaintSkin(const Traits& traits, int scale);

}  // namespace Creatures
