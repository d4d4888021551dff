#pragma once

#include "scenery/terrain.h"

namespace Scenery {

/// Half the length of the wall that shuts a gate.
constexpr float GATE_HALF_WIDTH = 7.5f;

/// Fails, naming the recipe's line, when a spot or a route is not on open ground, when a zone cannot be reached once
/// its gates are open, or when it can be reached before.
void CheckLayout(const Terrain& terrain);

}  // namespace Scenery
