/*
 * Cuts flat geometry into square tiles, names each tile after the geometry that shapes it, and
 * remakes just those whose name has changed. Rebuild drives this: PartsOfTiles sorts the polygons
 * by tile, the names are compared with those kept in _tiles, and MakeTile fetches or bakes
 * whatever differs. Detour works in the buffers that _tiles holds, so a tile must leave _mesh
 * before its entry goes. Nearest and Islands then read the finished mesh.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/navigation/baked_tiles.h"

namespace Engine {

namespace {

constexpr int MAX_TILES = 1024;
// Detour packs tile, polygon and salt into a 32-bit reference: 1024 tiles take 10 bits and 4096
// polygons take 12, which leaves 10 for the salt, the fewest that init accepts.
constexpr int MAX_POLYGONS_PER_TILE = 4096;
constexpr float FARTHEST_SEARCH = 2048.0f;

}  // namespace

// _polygons takes a reference to *_mesh, so _mesh must stay declared before it.
NavMesh::NavMesh(float cellSize, float clearance, TileSource madeAhead)
    : _baker(cellSize, clearance),
      _madeAhead(std::move(madeAhead)),
      _mesh(std::make_unique<dtNavMesh>()),
      _polygons(*_mesh) {
    // The origin is zero, so tile (x, z) starts at x and z times the tile size, as PartsOfTiles
    // reckons.
    const dtNavMeshParams params{{}, _baker.TileSize(), _baker.TileSize(), MAX_TILES, MAX_POLYGONS_PER_TILE};
    _mesh->init(&params);
}

// Stands here because the header only declares dtNavMesh. Members go in reverse order, so _mesh
// goes before the buffers in _tiles that it points into.
NavMesh::~NavMesh() = default;

std::map<NavMesh::TileKey, NavMesh::TileParts> NavMesh::PartsOfTiles(const NavGeometry& geometry) const {
    const auto forTilesUnder = [this](const GroundPolygon& polygon, auto visit) {
        if (polygon.size() < 3) return;
        Vector2 low = polygon.front();
        Vector2 high = low;
        for (const Vector2& point : polygon) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        // The box is widened by the border, since a polygon just outside a tile still shapes its
        // edge. With tiles of 16 and a border of 1, a box from x = 0.5 to 15.5 gives floor(-0.03)
        // = -1 to floor(1.03) = 1.
        const glm::ivec2 first(glm::floor((low - _baker.Border()) / _baker.TileSize()));
        const glm::ivec2 last(glm::floor((high + _baker.Border()) / _baker.TileSize()));
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) visit(TileKey(x, z));
        }
    };

    std::map<TileKey, TileParts> tiles;
    for (std::size_t i = 0; i < geometry.ground.size(); ++i) {
        forTilesUnder(geometry.ground[i], [&](TileKey key) { tiles[key].ground.push_back(i); });
    }
    // Obstacles come after the ground because they join only tiles that exist by now; an obstacle
    // with no ground near it makes no tile.
    for (std::size_t i = 0; i < geometry.obstacles.size(); ++i) {
        forTilesUnder(geometry.obstacles[i], [&](TileKey key) {
            if (const auto tile = tiles.find(key); tile != tiles.end()) tile->second.obstacles.push_back(i);
        });
    }
    return tiles;
}

NavGeometry NavMesh::TileParts::Of(const NavGeometry& geometry) const {
    NavGeometry tile;
    for (const std::size_t i : ground) tile.ground.push_back(geometry.ground[i]);
    for (const std::size_t i : obstacles) tile.obstacles.push_back(geometry.obstacles[i]);
    return tile;
}

std::map<NavMesh::TileKey, NavGeometry> NavMesh::SortIntoTiles(const NavGeometry& geometry) const {
    std::map<TileKey, NavGeometry> tiles;
    for (const auto& [key, parts] : PartsOfTiles(geometry)) tiles.emplace(key, parts.Of(geometry));
    return tiles;
}

void NavMesh::Rebuild(const NavGeometry& geometry) {
    struct Wanted {
        TileParts parts;
        std::string name;
    };
    const std::vector<std::string> groundDigests = BakedTiles::DigestsOf(geometry.ground);
    std::map<TileKey, Wanted> wanted;
    for (auto& [key, parts] : PartsOfTiles(geometry)) {
        std::vector<std::string> ground;
        for (const std::size_t i : parts.ground) ground.push_back(groundDigests[i]);
        std::vector<const GroundPolygon*> obstacles;
        for (const std::size_t i : parts.obstacles) obstacles.push_back(&geometry.obstacles[i]);
        std::string name = BakedTiles::NameOf(_baker, key.first, key.second, std::move(ground), std::move(obstacles));
        wanted.emplace(key, Wanted{std::move(parts), std::move(name)});
    }

    // The predicate takes the tile out of Detour before erase_if frees its buffer. Tiles whose
    // name still matches are kept as they are.
    bool hasChanged = std::erase_if(_tiles, [&](const auto& entry) {
                          const auto& [key, tile] = entry;
                          const auto match = wanted.find(key);
                          if (match != wanted.end() && match->second.name == tile.name) return false;
                          _mesh->removeTile(_mesh->getTileRefAt(key.first, key.second, 0), nullptr, nullptr);
                          return true;
                      }) > 0;

    for (auto& [key, want] : wanted) {
        if (_tiles.contains(key)) continue;
        hasChanged = true;
        Tile& tile = _tiles[key];
        tile.name = std::move(want.name);
        tile.data = MakeTile(key, tile.name, want.parts.Of(geometry));
        // An empty tile adds nothing to the mesh, but its entry stays, so the same geometry does
        // not get baked again.
        if (tile.data.empty()) continue;
        // The flags are 0, so Detour does not take over the buffer, which stays owned by _tiles.
        if (dtStatusFailed(_mesh->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, nullptr))) {
            Log::Error("The walkable ground is too large for the navigation mesh.");
            break;
        }
    }
    if (hasChanged) ++_revision;
}

std::vector<unsigned char> NavMesh::MakeTile(TileKey key, const std::string& name, const NavGeometry& geometry) {
    if (_madeAhead) {
        std::optional<std::vector<unsigned char>> tile = _madeAhead(name);
        // Detour takes the tile at the place that its header gives.
        const auto header = tile && tile->size() >= sizeof(dtMeshHeader)
                                ? reinterpret_cast<const dtMeshHeader*>(tile->data())
                                : nullptr;
        // An empty tile needs no header. A buffer too short for a header, or one made for another
        // place, is passed over and the tile is baked.
        if (tile && (tile->empty() || (header && header->x == key.first && header->y == key.second))) {
            ++_tilesMadeAhead;
            return std::move(*tile);
        }
    }
    ++_tilesBaked;
    return _baker.Bake(key.first, key.second, geometry);
}

std::optional<NavPoint> NavMesh::Nearest(const Vector3& position, float maxDistance) const {
    if (_tiles.empty()) return std::nullopt;
    const float limit = std::min(maxDistance, FARTHEST_SEARCH);
    const Vector3 below(position.x, 0.0f, position.z);
    // Most points are on the mesh already, so the search starts small.
    for (float reach = std::min(0.5f, limit);; reach = std::min(reach * 4.0f, limit)) {
        // With a maxDistance of 10 the reaches are 0.5, 2, 8 and 10. A hit beyond the reach is not
        // accepted yet: it may lie in a corner of the square while a nearer point lies just past a
        // side.
        const std::optional<NavPoint> point = _polygons.Nearest(below, reach);
        if (point && glm::distance(point->position, below) <= reach) {
            return glm::distance(point->position, position) <= maxDistance ? point : std::nullopt;
        }
        if (!(reach < limit)) return std::nullopt;
    }
}

std::vector<NavIsland> NavMesh::Islands() const {
    const dtNavMesh& mesh = *_mesh;
    std::unordered_map<dtPolyRef, int> islandOf;
    std::vector<NavIsland> islands;
    std::vector<float> largest;
    const auto areaOf = [](const dtMeshTile& tile, const dtPoly& polygon) {
        float area = 0.0f;
        // A fan from the first vertex, right for convex polygons: a 4 by 3 rectangle gives two
        // triangles of 6.
        const float* first = &tile.verts[polygon.verts[0] * 3];
        for (int i = 2; i < polygon.vertCount; ++i) {
            const float* b = &tile.verts[polygon.verts[i - 1] * 3];
            const float* c = &tile.verts[polygon.verts[i] * 3];
            area += std::abs((b[0] - first[0]) * (c[2] - first[2]) - (c[0] - first[0]) * (b[2] - first[2])) / 2.0f;
        }
        return area;
    };

    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPolyRef seed = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            if (islandOf.contains(seed)) continue;
            const int island = static_cast<int>(islands.size());
            islands.emplace_back();
            largest.push_back(0.0f);
            islandOf[seed] = island;
            // A flood fill over the links, which also cross tile borders. Polygons are marked when
            // pushed, so each is opened once.
            for (std::vector<dtPolyRef> open{seed}; !open.empty();) {
                const dtPolyRef ref = open.back();
                open.pop_back();
                const dtMeshTile* at = nullptr;
                const dtPoly* polygon = nullptr;
                mesh.getTileAndPolyByRefUnsafe(ref, &at, &polygon);
                const float area = areaOf(*at, *polygon);
                islands[island].area += area;
                if (area > largest[island]) {
                    largest[island] = area;
                    Vector3 centre{0.0f};
                    for (int i = 0; i < polygon->vertCount; ++i) {
                        const float* vertex = &at->verts[polygon->verts[i] * 3];
                        centre += Vector3(vertex[0], vertex[1], vertex[2]);
                    }
                    islands[island].centre = centre / static_cast<float>(polygon->vertCount);
                }
                for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = at->links[link].next) {
                    const dtPolyRef next = at->links[link].ref;
                    if (next != 0 && islandOf.emplace(next, island).second) open.push_back(next);
                }
            }
        }
    }
    std::ranges::sort(islands, std::ranges::greater(), &NavIsland::area);
    return islands;
}

}  // namespace Engine
