#pragma once

#include "scenery/terrain.h"

namespace Scenery {

/// Every prop on the map: those placed by hand, then what the scatter rules add. Scattered props keep apart, keep out
/// of the spots, and never stand where they would hide walkable ground from the camera.
std::vector<Placement> Dress(const Terrain& terrain);

/// The prop's mesh where it stands, with its sway in the vertices' alpha.
Mesh PlacedMesh(const Placement& placement, const Terrain& terrain);

/// The bank of clouds over as much of a locked zone as can be seen from the zones before it.
Mesh FogMesh(const Terrain& terrain, size_t zone, const Prop& cloud);

}  // namespace Scenery
