/*
 * Chooses where the props of a map stand and turns props and fog clouds into meshes in map
 * coordinates. A Dresser reserves the ground under hand-placed props and around gates, then runs
 * the scatter rules zone by zone. A candidate that passes the tests is listed and reserves its own
 * ground, so an earlier rule wins a place over a later one. Chance and noise are keyed by place
 * and seed rather than drawn from a running generator. Map points are flat, and their y becomes z
 * in the meshes.
 */
#include "scenery/dressing.h"

#include <algorithm>
#include <map>
#include <utility>

#include "scenery/noise.h"

namespace Scenery {
namespace {

/// How much ground a unit of height hides behind it.
constexpr float HIDDEN_PER_HEIGHT = 0.84f;
/// The share of a prop's radius that others keep out of; crowns may mingle.
constexpr float FOOTPRINT = 0.48f;
constexpr float EDGE_OFFSET = 1.3f;
constexpr float CLUMP_SIZE = 9;
constexpr float GATE_ROOM = 7.5f;
/// Anything lower may grow in a plain spot, since it is in nobody's way.
constexpr float ANKLE_HEIGHT = 1.5f;

// Its slope is HIDDEN_PER_HEIGHT, 0.643 / 0.766 = 0.84, so the two must change together.
// AppendVisible relies on its length being about 1. The camera lies towards negative z, so the
// ground behind a prop has a greater map y.
constexpr glm::vec3 TO_CAMERA{0, 0.766f, -0.643f};
/// No part of the screen shows a face that is turned further from the camera than this. More is kept near the middle
/// of the map, where the opening scene looks about.
constexpr float HIDDEN_FACING = -0.36f;
constexpr float HIDDEN_FACING_AT_HOME = -0.8f;
constexpr float HOME_RADIUS = 27;

class Dresser {
public:
    explicit Dresser(const Terrain& terrain) : _terrain(terrain), _taken(terrain.Min(), terrain.Max(), 0.5f) {
        for (const ZonePlan& zone : terrain.Zones()) {
            for (const Placement& placement : zone.props) {
                // Hand-placed props are listed without a test, even where they overlap. They
                // reserve more than the FOOTPRINT share that a scattered prop does.
                Take(placement.position, placement.prop->radius * placement.size * (placement.isBridge ? 1 : 0.8f));
                _placements.push_back(placement);
            }
            for (const Gate& gate : zone.gates) Take(gate.position, GATE_ROOM);
        }
    }

    // Tries one jittered point in each grid cell of the rule's spacing. The rule uses the seeds
    // from `seed` to `seed + 4`, here and in Pick, so the seeds of two rules must lie at least
    // five apart.
    void Apply(size_t zone, const Scatter& rule, int seed) {
        if (rule.place == Scatter::Place::Edge) return LineEdge(zone, rule, seed);
        const glm::ivec2 first(glm::floor(_terrain.Min() / rule.spacing)), last(_terrain.Max() / rule.spacing);
        for (glm::ivec2 cell = first; cell.y <= last.y; cell.y++) {
            for (cell.x = first.x; cell.x <= last.x; cell.x++) {
                const glm::vec2 point = PointIn(cell, seed, 0.1f) * rule.spacing;
                // Leaves the point to another zone whose land is nearer. The small tolerance
                // allows for rounding between the two fields.
                if (_terrain.LandOf(zone)(point) > _terrain.Land()(point) + 1e-3f) continue;
                Try(zone, rule, Pick(rule, point, 360 * Chance(cell, seed + 1), seed), seed);
            }
        }
    }

    // Empties the dresser, so it can be called only on one that is given up.
    std::vector<Placement> Placements() && { return std::move(_placements); }

private:
    /// Lays props end to end just outside the ground, as a hedge or a fence.
    void LineEdge(size_t zone, const Scatter& rule, int seed) {
        for (const Loop& loop : _terrain.LandOf(zone).Contours(EDGE_OFFSET)) {
            glm::vec2 from = loop.front();
            for (glm::vec2 to : loop) {
                // Contour points lie closer together than props, so points are passed over until
                // one is a whole spacing away. The prop then goes in the middle of that stretch,
                // and the next stretch starts at its end.
                if (glm::distance(from, to) < rule.spacing) continue;
                const glm::vec2 along = glm::normalize(to - from);
                // A turn about the y axis takes x towards negative z, hence the minus sign.
                const float yaw = glm::degrees(std::atan2(-along.y, along.x));
                Try(zone, rule, Pick(rule, from + along * rule.spacing / 2.0f, yaw, seed), seed);
                from += along * rule.spacing;
            }
        }
    }

    static Placement Pick(const Scatter& rule, glm::vec2 point, float yaw, int seed) {
        // The key is the quarter unit that the point falls in, so the choice depends on the place
        // and not on how many props came before.
        const glm::ivec2 key(point * 4.0f);
        // Needs at least one prop and a Chance below 1: with three props, 0.7 gives 2.1 and so the
        // last one, but 1 would read past the end.
        return {.prop = rule.props[static_cast<size_t>(Chance(key, seed + 2) * static_cast<float>(rule.props.size()))],
                .position = point,
                .yaw = yaw,
                .size = glm::mix(rule.sizes.x, rule.sizes.y, Chance(key, seed + 3)),
                .tint = glm::mix(0.92f, 1.04f, Chance(key, seed + 4))};
    }

    void Try(size_t zone, const Scatter& rule, const Placement& placement, int seed) {
        const glm::vec2 point = placement.position;
        const float footprint = placement.prop->radius * placement.size * FOOTPRINT;
        // Noise makes the props grow in clumps. A cover of 0.5 lets them grow where the noise is
        // at most 0, and a cover of 1 skips the test.
        if (rule.cover < 1 && Noise(point, CLUMP_SIZE, seed) * 0.65f + 0.5f > rule.cover) return;
        if (!Suits(rule.place, point, footprint) || IsInSpot(zone, placement)) return;
        if (rule.place == Scatter::Place::Wild && HidesGround(placement)) return;
        // An edge prop is tested at its middle alone, since its neighbours in a hedge are meant to
        // touch it. It still reserves its whole footprint against later rules.
        if (IsTaken(point, rule.place == Scatter::Place::Edge ? 0 : footprint)) return;
        Take(point, footprint);
        _placements.push_back(placement);
    }

    // The fields are read as signed distances, negative inside the thing they are named for. A
    // floor prop thus needs `walkable` below 0 and a path more than 0.4 away.
    bool Suits(Scatter::Place place, glm::vec2 point, float footprint) const {
        const float walkable = _terrain.Walkable()(point), liquid = _terrain.Liquid()(point);
        const float path = _terrain.Path()(point), cliff = _terrain.Cliff()(point);
        const bool isDry = liquid > 1.2f && _terrain.Spill()(point) > 1.2f;
        switch (place) {
            case Scatter::Place::Floor: return isDry && walkable < 0 && path > 0.4f;
            case Scatter::Place::Verge:
                return isDry && walkable > -1.8f && walkable < 0.6f && cliff < -0.3f && path > 0.4f;
            case Scatter::Place::Path: return isDry && walkable < 0 && path < 0;
            case Scatter::Place::Edge: return isDry && walkable > 0.6f && cliff < -0.3f;
            case Scatter::Place::Wild:
                return liquid > 1 + footprint && walkable > 0.8f + footprint && IsLevel(cliff, footprint);
            case Scatter::Place::Shore: return liquid > 0.5f && liquid < 1.7f;
            case Scatter::Place::Water: return liquid < -1.2f && liquid > -9 && _terrain.Lava()(point) > 0;
        }
        return false;
    }

    static bool IsLevel(float cliff, float footprint) {
        // Wider props keep further from a cliff face: a footprint of 2 needs 0.15 + 0.5 = 0.65 on
        // either side of it.
        const float margin = 0.15f + footprint * 0.25f;
        return std::ranges::none_of(Terrain::TERRACES, [&](const Terrain::Terrace& terrace) {
            return cliff > terrace.start - margin && cliff < terrace.start + Terrain::Terrace::RUN + margin;
        });
    }

    bool IsInSpot(size_t zone, const Placement& placement) const {
        const bool isLow = placement.prop->height * placement.size < ANKLE_HEIGHT;
        return std::ranges::any_of(_terrain.Zones()[zone].spots, [&](const Spot& spot) {
            if (isLow && spot.look == Spot::Look::Plain) return false;
            return glm::distance(placement.position, spot.position) < spot.radius;
        });
    }

    bool HidesGround(const Placement& placement) const {
        const float top = _terrain.HeightAt(placement.position) + placement.prop->height * placement.size;
        // Walks from the farthest hidden ground back towards the prop. A top at 5 hides 4.2 units,
        // so the ground is looked at 4.2, 2.2 and 0.2 behind. Only ground more than 0.3 inside the
        // walkable area counts.
        for (float behind = top * HIDDEN_PER_HEIGHT; behind > 0; behind -= 2) {
            if (_terrain.Walkable()(placement.position + glm::vec2(0, behind)) < -0.3f) return true;
        }
        return false;
    }

    bool IsTaken(glm::vec2 point, float radius) const {
        return std::ranges::any_of(std::initializer_list<glm::vec2>{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}},
                                   [&](glm::vec2 side) { return _taken[_taken.NodeAt(point + side * radius)] > 0; });
    }

    void Take(glm::vec2 point, float radius) {
        // NodeAt clamps to the grid, so a circle that reaches over the rim of the map stays within
        // the array.
        const glm::ivec2 low = _taken.NodeAt(point - radius), high = _taken.NodeAt(point + radius);
        for (glm::ivec2 node = low; node.y <= high.y; node.y++) {
            for (node.x = low.x; node.x <= high.x; node.x++) {
                if (glm::distance(_taken.PointOf(node), point) <= radius) _taken[node] = 1;
            }
        }
    }

    // Held by reference, so the terrain must outlive the dresser.
    const Terrain& _terrain;
    Field _taken;
    std::vector<Placement> _placements;
};

}  // namespace

std::vector<Placement> Dress(const Terrain& terrain) {
    Dresser dresser(terrain);
    for (size_t zone = 0; zone < terrain.Zones().size(); zone++) {
        // The first rule of zone 3 gets seed 3010 and the second 3020. A zone has room for a
        // hundred rules before its seeds meet those of the next id.
        int seed = terrain.Zones()[zone].id * 1000;
        for (const Scatter& rule : terrain.Zones()[zone].scatters) dresser.Apply(zone, rule, seed += 10);
    }
    return std::move(dresser).Placements();
}

Mesh PlacedMesh(const Placement& placement, const Terrain& terrain) {
    const Prop& prop = *placement.prop;
    Mesh mesh = prop.mesh;
    for (Vertex& vertex : mesh.vertices) {
        // Has to come before the scaling, because the prop's height is in the units of its own
        // mesh. The foot keeps an alpha of 1, and with a sway of 0.4 a vertex halfway up gets 0.8.
        vertex.alpha = 1 - prop.sway * glm::clamp(vertex.position.y / prop.height, 0.0f, 1.0f);
        vertex.color = glm::min(vertex.color * placement.tint, 1.0f);
    }
    const float height = placement.isBridge ? 0 : terrain.HeightAt(placement.position);
    // Scaling and turning work about the prop's own origin, so they must precede the move.
    mesh.Scale(glm::vec3(placement.size)).Rotate({0, placement.yaw, 0});
    return mesh.Move({placement.position.x, height, placement.position.y});
}

void AppendVisible(Mesh& target, Mesh mesh) {
    // Takes the indices out and puts back those of the visible faces. The mesh must already stand
    // in its place on the map, since the limit depends on the distance from the origin.
    const std::vector<uint32_t> indices = std::exchange(mesh.indices, {});
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[indices[i + n]].position; };
        const glm::vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        const float hiddenFacing = glm::length(corner(0)) < HOME_RADIUS ? HIDDEN_FACING_AT_HOME : HIDDEN_FACING;
        // Scaling the limit by the normal's length saves normalising it, and a face without area
        // is kept instead of dividing by zero.
        if (glm::dot(normal, TO_CAMERA) < hiddenFacing * glm::length(normal)) continue;
        mesh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
    }
    target.Append(mesh);
}

std::vector<Mesh> FogBanks(const Terrain& terrain, size_t zone, const Prop& cloud) {
    constexpr float BANK_SIZE = 26;
    constexpr float SPACING = 6.5f;
    constexpr float REACH = 16;
    constexpr float GLIMPSE = 9;  // The first steps beyond the door stay clear, to show what is to come.
    // The first zone has none before it and gets the greatest float, which is beyond SIGHT, so it
    // has no fog.
    const auto fromEarlierZones = [&](glm::vec2 point) {
        float distance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < zone; i++) distance = std::min(distance, terrain.LandOf(i)(point));
        return distance;
    };
    std::map<std::pair<int, int>, Mesh> banks;
    const glm::ivec2 first(terrain.Min() / SPACING), last(terrain.Max() / SPACING);
    // Clouds are see-through, so the far ones must come first.
    for (glm::ivec2 cell = last; cell.y >= first.y; cell.y--) {
        for (cell.x = first.x; cell.x <= last.x; cell.x++) {
            const glm::vec2 point = PointIn(cell, 11, 0.15f) * SPACING;
            if (terrain.ZoneAt(point) != zone || terrain.Land()(point) > REACH) continue;
            const float overTrees = 3 * glm::smoothstep(0.0f, 4.0f, terrain.Land()(point));
            const float height = terrain.HeightAt(point) + overTrees + 3 + 1.5f * Chance(cell, 12);
            const float distance = fromEarlierZones(point);
            // A cloud also covers the ground behind it: at a height of 5 that is 4.2 units further
            // back. Ground within 7 units of an earlier zone must not be covered either, hence the
            // 2 on top.
            const float fromHiding = fromEarlierZones(point + glm::vec2(0, height * HIDDEN_PER_HEIGHT));
            if (distance > Terrain::SIGHT || std::min(distance, fromHiding + 2) < GLIMPSE) continue;
            const float size =
                glm::mix(4.0f, 5.6f, glm::smoothstep(GLIMPSE, GLIMPSE + 7, distance)) + 1.4f * Chance(cell, 13);
            // A bank is four cells wide, 26 / 6.5. Rounding down puts cell -1 in bank -1, where
            // truncation would add it to bank 0.
            const glm::ivec2 bank(glm::floor(glm::vec2(cell) * SPACING / BANK_SIZE));
            AppendVisible(banks[{bank.x, bank.y}],
                          Mesh(cloud.mesh).Scale(glm::vec3(size)).Move({point.x, height, point.y}));
        }
    }
    std::vector<Mesh> meshes;
    for (auto& [place, mesh] : banks) meshes.push_back(std::move(mesh));
    return meshes;
}

}  // namespace Scenery
