/*
 * Builds the ground, cliffs, banks, water and lava of one tile by cutting polygons along lines
 * where a measured distance reaches a limit. AddTile samples the terrain at the tile's corners and
 * splits the tile into two triangles. ShareOf cuts each triangle down to a zone's part, which
 * AddLand slices into level floors and sloping walls, while the liquid surfaces come from the
 * whole triangle. Measures are interpolated linearly between corners, so pieces cut at the same
 * limit meet along the same line.
 */
#include "scenery/ground_mesh.h"

#include "scenery/noise.h"

namespace Scenery {
namespace {

using Modelling::Rgb;

constexpr float FAR = 1e6f;
constexpr float BANK_TOP = 0.55f;
constexpr float BANK_FOOT = -0.3f;
constexpr float FOAM_WIDTH = 0.55f;
constexpr float SHALLOWS_WIDTH = 9;
constexpr float SPILL_LEVEL = 0.04f;
constexpr int SPILL_STEPS = 3;
constexpr float BORDER_WIDTH = 3;
constexpr float BORDER_WANDER = 1.0f;
constexpr float BORDER_WAVELENGTH = 11;

// A point with the distances sampled there. Cut interpolates these for the corners it adds, except
// `lead`, which starts again at 0.
struct Corner {
    glm::vec2 point;
    float liquid, cliff, spill;
    float lead = 0;  ///< How much nearer one zone is than another.
};

/// Convex, and anticlockwise on the map.
using Polygon = std::vector<Corner>;

/// The part of the polygon where `sign` times the measure is at least `sign` times the limit.
Polygon Cut(const Polygon& polygon, float Corner::* measure, float limit, float sign) {
    // Walks round the sides, keeps the corners within the limit and adds one where a side crosses
    // it, which preserves convexity and order. For liquid 2 and -1 with a limit of 0.5, the new
    // corner lies halfway. An empty polygon stays empty.
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); i++) {
        const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float overA = (a.*measure - limit) * sign, overB = (b.*measure - limit) * sign;
        if (overA >= 0) kept.push_back(a);
        if ((overA >= 0) == (overB >= 0)) continue;
        // The two ends are on different sides of the limit here, so the divisor isn't 0.
        const float t = overA / (overA - overB);
        kept.push_back({glm::mix(a.point, b.point, t), glm::mix(a.liquid, b.liquid, t), glm::mix(a.cliff, b.cliff, t),
                        glm::mix(a.spill, b.spill, t)});
    }
    return kept;
}

Polygon Band(const Polygon& polygon, float Corner::* measure, float low, float high) {
    return Cut(Cut(polygon, measure, low, 1), measure, high, -1);
}

/// Adds the part of the polygon where the measure is within `range`, rising over it through `heights`. The colour
/// comes from a corner and its share of the range.
template <typename ColorOf>
void AddBand(Mesh& mesh, const Polygon& polygon, float Corner::* measure, glm::vec2 range, glm::vec2 heights,
             ColorOf colorOf) {
    // A mesh of its own, so that the indices count from 0 for the fan below.
    Mesh band;
    for (const Corner& corner : Band(polygon, measure, range.x, range.y)) {
        const float share = (corner.*measure - range.x) / (range.y - range.x);
        const glm::vec3 position(corner.point.x, heights.x + (heights.y - heights.x) * share, corner.point.y);
        const uint32_t index = band.AddVertex({.position = position, .color = colorOf(corner, share)});
        // Fans out from the first corner. Map y becomes z, which mirrors the winding, so the
        // corners are named in reverse to make the face look up.
        if (index >= 2) band.AddTriangle(0, index, index - 1);
    }
    if (!band.indices.empty()) mesh.Append(heights.x == heights.y ? band : band.Facet());
}

void AddLand(const Terrain& terrain, const Polygon& polygon, LandMeshes& meshes) {
    const auto blend = [&](const Corner& corner, glm::vec3 Palette::* color) {
        return terrain.Blend(corner.point, color, BORDER_WIDTH);
    };
    const auto white = [](const Corner&, float) { return glm::vec3(1); };
    // Sets the foot so deep that the slope from height 0 at BANK_TOP passes the water level
    // exactly where `liquid` is 0. The foot is then about 1.55 times as deep as the water.
    const float bankDepth = Terrain::WATER_LEVEL * (BANK_TOP - BANK_FOOT) / BANK_TOP;
    AddBand(meshes.walls, polygon, &Corner::liquid, {BANK_FOOT, BANK_TOP}, {bankDepth, 0},
            [&](const Corner& corner, float share) {
                return blend(corner, &Palette::shore) * glm::mix(0.6f, 0.88f, share);
            });

    const Polygon dry = Cut(polygon, &Corner::liquid, BANK_TOP, 1);
    // One brightness for the whole piece, from 0.93 to 1.03, so neighbouring rock faces differ. It
    // needs three corners, which AddTile checks.
    const float facet = 0.93f + 0.1f * Chance(glm::ivec2(polygon[0].point + polygon[1].point + polygon[2].point), 1);
    float levelFrom = -FAR, level = 0;
    // Each turn lays the floor up to a cliff, then its face, and moves on to the ground above. The
    // terraces must therefore come in rising order of `start`.
    for (const Terrain::Terrace& terrace : Terrain::TERRACES) {
        AddBand(meshes.floor, dry, &Corner::cliff, {levelFrom, terrace.start}, glm::vec2(level), white);
        // A face is two strata of rock under a rounded lip of turf.
        const auto stratum = [&](glm::vec2 run, glm::vec2 rise, glm::vec3 Palette::* color, glm::vec2 brightness) {
            // `run` and `rise` are shares of the face's width and height. The middle stratum
            // climbs 0.44 of the height in 0.15 of the width, and so is the steepest.
            AddBand(meshes.walls, dry, &Corner::cliff, terrace.start + run * Terrain::Terrace::RUN,
                    terrace.bottom + rise * (terrace.top - terrace.bottom), [&](const Corner& corner, float share) {
                        return glm::min(blend(corner, color) * glm::mix(brightness.x, brightness.y, share), 1.0f);
                    });
        };
        stratum({0, 0.4f}, {0, 0.4f}, &Palette::cliffFoot, glm::vec2(0.85f, 1.05f) * facet);
        stratum({0.4f, 0.55f}, {0.4f, 0.84f}, &Palette::cliff, glm::vec2(1.05f, 0.9f) * facet);
        stratum({0.55f, 1}, {0.84f, 1}, &Palette::wild, {0.9f, RIM_LIGHT});
        levelFrom = terrace.start + Terrain::Terrace::RUN;
        level = terrace.top;
    }
    AddBand(meshes.floor, dry, &Corner::cliff, {levelFrom, FAR}, glm::vec2(level), white);
}

void AddLava(const Polygon& polygon, float Corner::* measure, float level, Mesh& mesh) {
    const auto colorOf = [&](const Corner& corner, float) {
        return glm::mix(Rgb(0xC89078), glm::vec3(1), glm::smoothstep(0.0f, 1.2f, -(corner.*measure)));
    };
    // Colours are set at the corners only, so the fade needs a cut at 1.2 or it would stretch over
    // the whole tile. The surface runs on to 0.1 past the shore, where the bank already stands
    // above it.
    AddBand(mesh, polygon, measure, {-1.2f, 0.1f}, glm::vec2(level), colorOf);
    AddBand(mesh, polygon, measure, {-FAR, -1.2f}, glm::vec2(level), colorOf);
}

void AddWater(const Terrain& terrain, const Polygon& triangle, Mesh& mesh) {
    const glm::vec2 level(Terrain::WATER_LEVEL);
    AddBand(mesh, triangle, &Corner::liquid, {-FOAM_WIDTH, 0.1f}, level,
            [](const Corner&, float) { return Rgb(0xEEFCFF); });
    // The 1 added to the depth makes the colour start slightly towards the deep one, and it is
    // fully deep 8 units from the shore.
    AddBand(mesh, triangle, &Corner::liquid, {-FAR, -FOAM_WIDTH}, level, [&](const Corner& corner, float) {
        return glm::mix(terrain.Blend(corner.point, &Palette::shallows, 20),
                        terrain.Blend(corner.point, &Palette::deep, 20),
                        glm::smoothstep(0.0f, SHALLOWS_WIDTH, 1 - corner.liquid));
    });
}

/// The part of a triangle that is nearer to this zone than to any other.
Polygon ShareOf(const Terrain& terrain, size_t zone, const Polygon& triangle) {
    // Turns an offset from the first corner into shares of the triangle's two sides. The triangle
    // must have an area.
    const glm::mat2 toWeights =
        glm::inverse(glm::mat2(triangle[1].point - triangle[0].point, triangle[2].point - triangle[0].point));
    Polygon share = triangle;
    for (size_t other = 0; other < terrain.Zones().size() && !share.empty(); other++) {
        if (other == zone) continue;
        glm::vec3 leads;
        for (int i = 0; i < 3; i++) {
            // Neighbouring zones meet along a gently wandering line.
            const glm::vec2 corner = triangle[i].point;
            const glm::vec2 wander(Noise(corner, BORDER_WAVELENGTH, 8), Noise(corner, BORDER_WAVELENGTH, 9));
            const glm::vec2 point = corner + wander * BORDER_WANDER;
            // Measured at the corners of the whole triangle, not of the share. The other zone gets
            // the same numbers negated, and so the same straight border, whatever has been cut off
            // before.
            leads[i] = terrain.LandOf(other)(point) - terrain.LandOf(zone)(point);
        }
        // Set afresh before every cut, since each cut is against another zone and adds corners
        // without a lead.
        for (Corner& corner : share) {
            const glm::vec2 weights = toWeights * (corner.point - triangle[0].point);
            corner.lead = leads[0] + (leads[1] - leads[0]) * weights.x + (leads[2] - leads[0]) * weights.y;
        }
        share = Cut(share, &Corner::lead, 0, 1);
    }
    return share;
}

}  // namespace

void AddTile(const Terrain& terrain, glm::vec2 corner, GroundMeshes& meshes) {
    const auto at = [&](float x, float y) {
        const glm::vec2 point = corner + glm::vec2(x, y) * TILE_SIZE;
        // The nudge breaks the cliffs' outline into facets.
        const float nudge = 0.7f * (Chance(glm::ivec2(glm::round(point / TILE_SIZE)), 2) - 0.5f);
        return Corner{point, terrain.Liquid()(point), terrain.Cliff()(point) + nudge, terrain.Spill()(point)};
    };
    // A spill is small, and would come out angular from whole tiles.
    for (int i = 0; i < SPILL_STEPS * SPILL_STEPS && at(0, 0).spill < 2 * TILE_SIZE; i++) {
        constexpr float STEP = 1.0f / SPILL_STEPS;
        const glm::vec2 low = glm::vec2(i % SPILL_STEPS, i / SPILL_STEPS) * STEP, high = low + STEP;
        const Polygon square{at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)};
        AddLava(square, &Corner::spill, SPILL_LEVEL, meshes.lava);
    }
    const Corner a = at(0, 0), b = at(1, 0), c = at(1, 1), d = at(0, 1);
    for (const Polygon& triangle : {Polygon{a, b, c}, Polygon{a, c, d}}) {
        for (size_t zone = 0; zone < meshes.zones.size(); zone++) {
            const Polygon share = ShareOf(terrain, zone, triangle);
            if (share.size() >= 3) AddLand(terrain, share, meshes.zones[zone]);
        }
        // The first corner, which both triangles share, decides for the whole tile. On dry ground
        // the bands come out empty and nothing is added.
        if (terrain.Lava()(a.point) <= a.liquid + 0.01f) {
            AddLava(triangle, &Corner::liquid, Terrain::WATER_LEVEL, meshes.lava);
        } else {
            AddWater(terrain, triangle, meshes.water);
        }
    }
}

}  // namespace Scenery
