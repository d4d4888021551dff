#pragma once

#include "scenery/terrain.h"

namespace Scenery {

/// Every prop on the map: those placed by hand, then what the scatter rules add. Scattered props keep apart, keep out
/// of the spots, and never stand where they would hide walkable ground from the camera.
std::vector<Placement> Dress(const Terrain& terrain);

/// The prop's mesh where it stands, with its sway in the vertices' alpha.
Mesh PlacedMesh(const Placement& placement, const Terrain& terrain);

/// Adds those faces of a mesh on the map that the game's camera can see.
void AppendVisible(Mesh& target, Mesh mesh);

/// The clouds over as much of a locked zone as can be seen from the zones before it, in banks that are culled singly.
std::vector<Mesh> FogBanks(const Terrain& terrain, size_t zone, const Prop& cloud);

}  // namespace Scenery
