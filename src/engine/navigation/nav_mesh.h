#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/nav_polygons.h"
#include "engine/navigation/tile_baker.h"

class dtNavMesh;

namespace Engine {

/// A part of the mesh that no walk leads out of.
struct NavIsland {
    Vector3 centre{0.0f};  ///< Of its largest polygon, which lies on the mesh for a convex polygon.
    float area = 0.0f;
};

/// The walkable part of a flat world, in tiles that are baked again when their geometry changes.
class NavMesh {
public:
    using TileKey = std::pair<int, int>;
    /// A tile made ahead, found by its name (see BakedTiles), or nothing.
    using TileSource = std::function<std::optional<std::vector<unsigned char>>(const std::string& name)>;

    /// Takes a tile from `madeAhead` where it has one for the tile's geometry, and bakes it otherwise.
    NavMesh(float cellSize, float clearance, TileSource madeAhead = {});
    ~NavMesh();

    const TileBaker& Baker() const { return _baker; }
    /// The geometry that shapes each tile: the tiles under some ground, each with what lies within its border.
    std::map<TileKey, NavGeometry> SortIntoTiles(const NavGeometry& geometry) const;

    /// Makes the mesh match the geometry, baking only the tiles in which it differs from last time.
    void Rebuild(const NavGeometry& geometry);
    /// Counts the rebuilds that changed something; points and paths from before one are stale.
    int Revision() const { return _revision; }
    /// The nearest walkable point within a distance, which may be infinite.
    std::optional<NavPoint> Nearest(const Vector3& position, float maxDistance) const;
    /// The parts that are not joined to each other, the largest first.
    std::vector<NavIsland> Islands() const;
    /// The tiles taken from those made ahead, and those baked here, since the mesh was made.
    int TilesMadeAhead() const { return _tilesMadeAhead; }
    int TilesBaked() const { return _tilesBaked; }

private:
    friend class NavPath;

    struct Tile {
        std::string name;  ///< Of its geometry, as BakedTiles names it: it is baked again when that changes.
        std::vector<unsigned char> data;  ///< Detour works in this buffer for as long as it has the tile.
    };

    /// The polygons that shape a tile, by their places in the geometry.
    struct TileParts {
        std::vector<std::size_t> ground;
        std::vector<std::size_t> obstacles;

        NavGeometry Of(const NavGeometry& geometry) const;
    };

    std::map<TileKey, TileParts> PartsOfTiles(const NavGeometry& geometry) const;
    /// Takes the tile made ahead under `name`, or else bakes it.
    std::vector<unsigned char> MakeTile(TileKey key, const std::string& name, const NavGeometry& geometry);

    TileBaker _baker;
    TileSource _madeAhead;
    std::map<TileKey, Tile> _tiles;
    std::unique_ptr<dtNavMesh> _mesh;  ///< Keeps the tiles and joins their polygons along the seams.
    NavPolygons _polygons;
    int _revision = 0;
    int _tilesMadeAhead = 0;
    int _tilesBaked = 0;
};

}  // namespace Engine
