#include "engine/navigation/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/navigation/region_outlines.h"

namespace Engine {

namespace {

constexpr float CELL_HEIGHT = 0.5f;
constexpr int HEADROOM_CELLS = 4;
constexpr int SMALLEST_ISLAND_CELLS = 8;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float OUTLINE_ERROR_CELLS = 1.0f;

/// A square of cells, each walkable or not.
class Grid {
public:
    Grid(const Vector2& corner, float cellSize, int side)
        : _corner(corner), _cellSize(cellSize), _side(side), _cells(static_cast<std::size_t>(side * side)) {}

    bool IsWalkable(int x, int z) const { return _cells[static_cast<std::size_t>(z * _side + x)] != 0; }

    /// Sets the cells whose centres lie inside a polygon, which may be concave.
    void Fill(const GroundPolygon& polygon, bool isWalkable) {
        if (polygon.empty()) return;
        // Most of a map's polygons lie beside the tile, and a long one's edges each cross only a few of its rows.
        const auto [left, right] = std::ranges::minmax(polygon, {}, &Vector2::x);
        if (right.x < _corner.x - _cellSize || left.x > _corner.x + static_cast<float>(_side + 1) * _cellSize) return;

        // Where each edge crosses the centre line of a row, by row and then from left to right.
        std::vector<std::pair<int, float>> crossings;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vector2& a = polygon[i];
            const Vector2& b = polygon[j];
            // A row or two more on either side keeps rounding from losing one.
            const int first = RowNear(std::min(a.y, b.y), -1.0f);
            const int end = RowNear(std::max(a.y, b.y), 2.0f);
            for (int z = first; z < end; ++z) {
                const float line = _corner.y + (static_cast<float>(z) + 0.5f) * _cellSize;
                if ((a.y > line) != (b.y > line)) {
                    crossings.emplace_back(z, a.x + (line - a.y) / (b.y - a.y) * (b.x - a.x));
                }
            }
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto row = _cells.begin() + crossings[i].first * _side;
            std::fill(row + FirstCellPast(crossings[i].second), row + FirstCellPast(crossings[i + 1].second),
                      isWalkable);
        }
    }

private:
    /// The row whose centre line lies nearest to y, moved by some rows and kept within the grid.
    int RowNear(float y, float rows) const {
        const float row = std::round((y - _corner.y) / _cellSize - 0.5f) + rows;
        return static_cast<int>(std::clamp(row, 0.0f, float(_side)));
    }

    int FirstCellPast(float x) const {
        return static_cast<int>(std::clamp(std::ceil((x - _corner.x) / _cellSize - 0.5f), 0.0f, float(_side)));
    }

    Vector2 _corner;
    float _cellSize;
    int _side;
    std::vector<unsigned char> _cells;
};

template <typename T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    return {object, release};
}

std::vector<unsigned char> ToDetourTile(rcPolyMesh& mesh, int tileX, int tileZ) {
    std::fill_n(mesh.flags, mesh.npolys, 1);
    for (int i = 0; i < mesh.nverts; ++i) mesh.verts[i * 3 + 1] = 0;

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.tileX = tileX;
    params.tileY = tileZ;
    std::copy_n(mesh.bmin, 3, params.bmin);
    std::copy_n(mesh.bmax, 3, params.bmax);
    params.walkableHeight = HEADROOM_CELLS * CELL_HEIGHT;
    params.walkableClimb = CELL_HEIGHT;
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    const auto owner = Own<void>(data, dtFree);
    std::vector<unsigned char> tile(data, data + size);
    // The corners come first after the header. The library places them with a multiply-add that its arm64 build
    // fuses, which rounds otherwise unless the cell size is a power of two, so they are placed again here.
    const std::size_t cornersAt = static_cast<std::size_t>(dtAlign4(static_cast<int>(sizeof(dtMeshHeader))));
    for (int i = 0; i < mesh.nverts; ++i) {
        const unsigned short* cell = &mesh.verts[i * 3];
        const float corner[] = {mesh.bmin[0] + static_cast<float>(cell[0]) * mesh.cs,
                                mesh.bmin[1] + static_cast<float>(cell[1]) * mesh.ch,
                                mesh.bmin[2] + static_cast<float>(cell[2]) * mesh.cs};
        std::memcpy(&tile[cornersAt + sizeof corner * static_cast<std::size_t>(i)], corner, sizeof corner);
    }
    return tile;
}

}  // namespace

TileBaker::TileBaker(float cellSize, float clearance)
    : _cellSize(cellSize), _clearanceCells(static_cast<int>(std::ceil(clearance / cellSize))) {}

std::vector<unsigned char> TileBaker::Bake(int tileX, int tileZ, const NavGeometry& geometry) const {
    const int side = TILE_CELLS + 2 * BorderCells();
    const Vector2 low = Vector2(tileX, tileZ) * TileSize() - Border();
    const Vector2 high = low + static_cast<float>(side) * _cellSize;
    Grid grid(low, _cellSize, side);
    for (const GroundPolygon& polygon : geometry.ground) grid.Fill(polygon, true);
    for (const GroundPolygon& polygon : geometry.obstacles) grid.Fill(polygon, false);

    rcContext context(false);
    const float min[] = {low.x, 0.0f, low.y};
    const float max[] = {high.x, HEADROOM_CELLS * CELL_HEIGHT, high.y};
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, side, side, min, max, _cellSize, CELL_HEIGHT)) return {};
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (grid.IsWalkable(x, z)) rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1);
        }
    }

    const auto compact = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const bool isBuilt =
        rcBuildCompactHeightfield(&context, HEADROOM_CELLS, 1, *field, *compact) && compact->spanCount > 0 &&
        rcErodeWalkableArea(&context, _clearanceCells, *compact) &&
        rcBuildRegionsMonotone(&context, *compact, BorderCells(), SMALLEST_ISLAND_CELLS, MERGED_REGION_CELLS) &&
        BuildRegionOutlines(*compact, OUTLINE_ERROR_CELLS, *contours) && contours->nconts > 0 &&
        rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh);
    return isBuilt ? ToDetourTile(*mesh, tileX, tileZ) : std::vector<unsigned char>();
}

}  // namespace Engine
