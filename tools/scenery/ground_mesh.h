#pragma once

#include "scenery/terrain.h"

namespace Scenery {

/// The side of the squares that the ground is built from.
constexpr float TILE_SIZE = 2.5f;

struct LandMeshes {
    Mesh floor;  ///< Level ground, white, to be painted by a texture.
    Mesh walls;  ///< Cliff faces and banks.
};

/// The surfaces over part of the map.
struct GroundMeshes {
    explicit GroundMeshes(const Terrain& terrain) : zones(terrain.Zones().size()) {}

    std::vector<LandMeshes> zones;
    Mesh water;
    Mesh lava;
};

/// Adds the tile with this lower left corner, cut along the shores, cliffs and zone borders that cross it.
void AddTile(const Terrain& terrain, glm::vec2 corner, GroundMeshes& meshes);

}  // namespace Scenery
