/*
 * Cuts the map into square cells and writes each cell's models, then one template that draws them
 * all. Props are placed once for the whole map, and the painter is built from them, so shade can
 * cross cell borders. Each cell gathers its ground tiles by zone, adds the props that stand in it,
 * and paints a texture for each zone's floor. Cells are built in parallel and joined in a fixed
 * order.
 */
#include "scenery/map_models.h"

#include <fmt/format.h>

#include "scenery/dressing.h"
#include "scenery/ground_mesh.h"
#include "scenery/ground_painter.h"

namespace Scenery {
namespace {

constexpr int CELL_TILES = 12;
constexpr float CELL_SIZE = CELL_TILES * TILE_SIZE;
/// Texels for each unit where the dinosaur can walk, and elsewhere.
constexpr float FINE_DENSITY = 11;
constexpr float COARSE_DENSITY = 6;
/// Texels painted beyond the floor, so that filtering finds the right colours at its rim.
constexpr int MARGIN = 3;
/// Paints the texture for a floor and maps the floor on to it.
Modelling::Texture PaintFloor(const Terrain& terrain, const GroundPainter& painter, const ZonePlan& zone, Mesh& floor) {
    // Without a floor there are no bounds to size a texture by; the caller's write skips the empty
    // mesh too.
    if (floor.vertices.empty()) return {};
    float density = COARSE_DENSITY;
    for (const Vertex& vertex : floor.vertices) {
        // One vertex near enough is enough to make the whole floor's texture fine, as a texture
        // has a single density.
        if (terrain.Land()({vertex.position.x, vertex.position.z}) < 3) density = FINE_DENSITY;
    }
    const Modelling::Bounds bounds = floor.GetBounds();
    const glm::vec2 origin = glm::vec2(bounds.min.x, bounds.min.z) - glm::vec2(MARGIN) / density;
    // The origin already lies a margin before the floor, so only the far margin is added here. A
    // floor 10 wide from 0 at density 6 starts at -0.5 and gets 10.5 * 6 + 3 = 66 texels.
    const glm::ivec2 size = glm::ivec2(glm::ceil((glm::vec2(bounds.max.x, bounds.max.z) - origin) * density)) + MARGIN;

    Modelling::Texture texture{size.x, size.y, std::vector(size.x * size.y, glm::vec3(1))};
    for (int y = 0; y < size.y; y++) {
        for (int x = 0; x < size.x; x++) {
            const glm::vec2 point = origin + (glm::vec2(x, y) + 0.5f) / density;
            // Texels with a liquid value of -1 or less stay white and cost no painting.
            if (terrain.Liquid()(point) > -1) texture.pixels[y * size.x + x] = painter.ColorAt(zone, point);
        }
    }
    for (Vertex& vertex : floor.vertices) {
        // Must use the same origin, density and size as the painting above. In the example of 66
        // texels, the floor runs from 3/66 to 63/66.
        vertex.uv = (glm::vec2(vertex.position.x, vertex.position.z) - origin) * density / glm::vec2(size);
    }
    return texture;
}

/// Writes one cell's models and returns the template's children that draw them.
std::string WriteCell(const Terrain& terrain, const GroundPainter& painter, const std::vector<Placement>& placements,
                      glm::ivec2 cell, const Output& output) {
    GroundMeshes ground(terrain);
    for (int tile = 0; tile < CELL_TILES * CELL_TILES; tile++) {
        // Tiles are counted row by row: tile 14 is column 2 of row 1, which in cell (1, 1) is tile
        // (14, 13) of the map.
        const glm::vec2 corner =
            glm::vec2(cell * CELL_TILES + glm::ivec2(tile % CELL_TILES, tile / CELL_TILES)) * TILE_SIZE;
        const glm::vec2 middle = corner + TILE_SIZE / 2;
        if (terrain.Land()(middle) < Terrain::SIGHT) AddTile(terrain, corner, ground);
    }

    std::string children;
    const auto write = [&](const std::string& kind, const Mesh& mesh, const std::string& material,
                           Modelling::Texture texture) {
        if (mesh.indices.empty()) return;
        const std::string name = fmt::format("{}_{}_{}", kind, cell.x, cell.y);
        const Modelling::Bounds bounds = mesh.GetBounds();
        // Bounds are rounded outwards so that they still enclose the mesh: -3.2 to 4.1 becomes -4
        // to 5.
        const std::string fields = fmt::format("static: true, material: {}, bounds: [{}, {}]", material,
                                               ToText(glm::floor(bounds.min)), ToText(glm::ceil(bounds.max)));
        children += fmt::format("  - {{name: {}, components: {{{}}}}}\n", name,
                                output.WriteModel("Map/" + name, mesh, fields, std::move(texture)));
    };
    for (size_t zone = 0; zone < ground.zones.size(); zone++) {
        const ZonePlan& plan = terrain.Zones()[zone];
        LandMeshes& land = ground.zones[zone];
        Mesh standing;
        AppendVisible(standing, land.walls);
        for (const Placement& placement : placements) {
            // Rounding down, not towards zero, keeps cells equal in size on both sides of the
            // origin. A prop goes whole into the cell that holds its position, even if it
            // overhangs the border.
            const bool isHere = glm::ivec2(glm::floor(placement.position / CELL_SIZE)) == cell;
            if (isHere && terrain.ZoneAt(placement.position) == zone) {
                AppendVisible(standing, PlacedMesh(placement, terrain));
            }
        }
        // What stands on the floor comes first, so that the floor it hides is not shaded, and by itself, so that its
        // pixels read no texture: its colours are its vertices'.
        Modelling::Texture texture = PaintFloor(terrain, painter, plan, land.floor);
        write(fmt::format("Zone{}Standing", plan.id), standing, MaterialOf(plan), {});
        // Comes after PaintFloor, which sets the floor's texture coordinates.
        write(fmt::format("Zone{}", plan.id), land.floor, MaterialOf(plan), std::move(texture));
    }
    write("Water", ground.water, "Map/Materials/Water", {});
    write("Lava", ground.lava, "Map/Materials/Lava", {});
    return children;
}

}  // namespace

void WriteMapModels(const Terrain& terrain, const Output& output) {
    const std::vector<Placement> placements = Dress(terrain);
    const GroundPainter painter(terrain, placements);
    const glm::ivec2 first(glm::floor(terrain.Min() / CELL_SIZE));
    // Covers partly filled cells at both ends: a terrain from -1.5 to 2.25 cells starts at cell -2
    // and counts 3 + 2 = 5.
    const glm::ivec2 count = glm::ivec2(glm::ceil(terrain.Max() / CELL_SIZE)) - first;
    std::vector<std::string> cells(count.x * count.y);
    ForEachParallel(cells.size(), [&](size_t i) {
        // Each task fills only its own string, so no lock is needed and the template's order does
        // not depend on which cell finishes first.
        cells[i] = WriteCell(terrain, painter, placements, first + glm::ivec2(i % count.x, i / count.x), output);
    });
    // The models keep the map's own coordinates; this one rotation turns them all into the world.
    output.WriteTemplate("Map/Scenery", fmt::format("name: Scenery\nrotation: [0, {}, 0]\nchildren:\n{}", MAP_YAW,
                                                    fmt::join(cells, "")));
}

std::string MaterialOf(const ZonePlan& zone) {
    return fmt::format("Map/Materials/Zone{}", zone.id);
}

}  // namespace Scenery
