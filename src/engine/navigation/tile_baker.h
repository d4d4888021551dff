#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// An outline on the ground, as (x, z) points.
using GroundPolygon = std::vector<Vector2>;

/// What a navigation mesh is made from: where one may walk, less where one may not.
struct NavGeometry {
    std::vector<GroundPolygon> ground;
    std::vector<GroundPolygon> obstacles;

    bool operator==(const NavGeometry&) const = default;
};

/// Turns flat geometry into square tiles of navigation mesh.
class TileBaker {
public:
    TileBaker(float cellSize, float clearance);

    float CellSize() const { return _cellSize; }
    /// How many cells the mesh keeps from obstacles and from the edge of the ground.
    int ClearanceCells() const { return _clearanceCells; }
    float TileSize() const { return _cellSize * TILE_CELLS; }
    /// How far outside a tile geometry still shapes it.
    float Border() const { return _cellSize * static_cast<float>(BorderCells()); }
    /// The tile in Detour's format; empty when nothing in it is walkable.
    std::vector<unsigned char> Bake(int tileX, int tileZ, const NavGeometry& geometry) const;

private:
    static constexpr int TILE_CELLS = 64;

    int BorderCells() const { return _clearanceCells + 3; }

    float _cellSize;
    int _clearanceCells;
};

}  // namespace Engine
