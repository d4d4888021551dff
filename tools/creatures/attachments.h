#pragma once

#include "creatures/figure.h"

namespace Creatures {

/// Adds the recipe's own `features` (horns, frills, sails...) and the kits of `gear` that it lists under `wear`.
void AddFeatures(Figure& figure, const Recipe& gear);

}  // namespace Creatures
