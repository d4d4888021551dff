#pragma once

#include "scenery/terrain.h"

namespace Scenery {

/// The side of the squares that the ground is built from.
constexpr float TILE_SIZE = 2.5f;

/// The surfaces over part of the map.
struct GroundMeshes {
    Mesh floor;  ///< Level ground, white, to be painted by a texture.
    Mesh walls;  ///< Cliff faces and banks.
    Mesh water;
    Mesh lava;
};

/// Adds the tile with this lower left corner, cut along the shores and the cliffs that cross it.
void AddTile(const Terrain& terrain, glm::vec2 corner, GroundMeshes& meshes);

}  // namespace Scenery
