#pragma once

#include "scenery/output.h"
#include "scenery/terrain.h"

namespace Scenery {

/// Writes what the game needs of the map besides its looks, all in world coordinates: `Map/Terrain` (scenery, floor,
/// walls, walkable ground), and for each zone `Map/Zone<id>` (gates and fog) and `Map/Spots<id>`.
void WriteMapTemplates(const Terrain& terrain, const Prop& cloud, const Output& output);

}  // namespace Scenery
