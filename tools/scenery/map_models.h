#pragma once

#include "scenery/output.h"
#include "scenery/terrain.h"

namespace Scenery {

/// Writes the island in square cells, as models and as the template `Map/Scenery` that draws them all. A cell has one
/// model for each zone in it, holding both ground and props, and one each for water and lava.
void WriteMapModels(const Terrain& terrain, const Output& output);

/// The material that all of a zone's scenery shares, and that the game tints while the zone is locked.
std::string MaterialOf(const ZonePlan& zone);

}  // namespace Scenery
