#include "scenery/map_templates.h"

#include <fmt/format.h>

#include <limits>

#include "scenery/dressing.h"
#include "scenery/layout_check.h"
#include "scenery/map_models.h"

namespace Scenery {
namespace {

constexpr float WALL_THICKNESS = 1;
/// Higher than a treasure box can throw its contents.
constexpr float WALL_HEIGHT = 32;
constexpr float WALL_TOLERANCE = 0.2f;
constexpr float FLOOR_THICKNESS = 4;
constexpr float FOG_SINKS_BY = 18;
/// How far from a gate, on either side, a walker counts as having entered the zone on that side.
constexpr float ENTRANCE_DEPTH = 5;
constexpr float UNLOCK_VIEW_DEPTH = 4;
/// The closed sign stands on the near side of the door, by the wall of the way.
constexpr float SIGN_OUT = 2.5f;
constexpr float SIGN_OUT_FAR = 4.5f;
constexpr float SIGN_ASIDE = 3.8f;
/// The door's posts, and how far behind them they hide things from the camera.
constexpr float POST_ASIDE = 6;
constexpr float BLOCKER_HEIGHT = 6;
/// Where the leaves' free ends sweep.
constexpr float DUST_ASIDE = 2.5f;
constexpr float DUST_AHEAD = 1.5f;
constexpr float DUST_SCALE = 2.5f;

glm::vec3 ToWorld(glm::vec2 point, float height = 0) {
    const glm::vec2 world = Direction(MAP_YAW + 90) * point.x + Direction(MAP_YAW) * point.y;
    return {world.x, height, world.y};
}

std::string Pose(glm::vec2 point, float heading, float height = 0) {
    return fmt::format("position: {}, rotation: [0, {}, 0]", ToText(ToWorld(point, height)), heading + MAP_YAW);
}

std::string LoopText(const Loop& loop) {
    std::vector<std::string> points;
    for (glm::vec2 point : loop) points.push_back(fmt::format("[{:.2f}, {:.2f}]", ToWorld(point).x, ToWorld(point).z));
    return fmt::format("[{}]", fmt::join(points, ", "));
}

std::string TerrainText(const Terrain& terrain) {
    const glm::vec2 size = terrain.Max() - terrain.Min();
    std::string text = fmt::format(
        "name: Terrain\nchildren:\n  - {{name: Scenery, from: Map/Scenery}}\n"
        "  - {{name: Floor, layer: Ground, {}, components: {{BoxCollider: {{_size: {}}}}}}}\n",
        Pose(terrain.Min() + size / 2.0f, 0, -FLOOR_THICKNESS / 2), ToText({size.x, FLOOR_THICKNESS, size.y}));
    std::string outlines;
    std::string holes;
    int count = 0;
    for (const Loop& contour : terrain.Walkable().Contours(WALL_THICKNESS / 2)) {
        const Loop loop = Simplify(contour, WALL_TOLERANCE);
        if (loop.size() < 3) continue;
        // Fleeing prey turns back at the twin.
        text += fmt::format(
            "  - name: Wall{0}\n    layer: Obstacle\n    components: &wall{0}\n"
            "      WallCollider: {{_isClosed: true, _height: {1}, _thickness: {2}, _points: {3}}}\n"
            "    children: [{{name: Twin, layer: EnemyObstacle, components: *wall{0}}}]\n",
            ++count, WALL_HEIGHT, WALL_THICKNESS, LoopText(loop));
        (Area(loop) > 0 ? outlines : holes) += fmt::format("          - {}\n", LoopText(loop));
    }
    return text + "  - name: Walkable\n    components:\n      NavGround:\n        _polygons:\n" + outlines +
           "        _holes:\n" + holes;
}

/// Triggers on this zone's side of every gate that touches it, its neighbours' gates too.
std::string EntrancesText(const Terrain& terrain, size_t zone) {
    std::string text = "  - name: Entrances\n    children:\n";
    int count = 0;
    for (const ZonePlan& owner : terrain.Zones()) {
        for (const Gate& gate : owner.gates) {
            for (const float side : {-ENTRANCE_DEPTH, ENTRANCE_DEPTH}) {
                const glm::vec2 point = gate.position + Direction(gate.heading) * side;
                if (terrain.ZoneAt(point) != zone) continue;
                text += fmt::format(
                    "      - {{name: Entrance{}, layer: Sensor, {}, "
                    "components: {{BoxCollider: {{_isTrigger: true, _size: [20, 6, 2]}}}}}}\n",
                    ++count, Pose(point, gate.heading));
            }
        }
    }
    return text;
}

std::string GateText(const ZonePlan& zone, size_t i, std::string_view from) {
    return fmt::format("      - {{name: Gate{}, {}layer: Obstacle, {}, components: {{BoxCollider: {{_size: {}}}}}}}\n",
                       i + 1, from, Pose(zone.gates[i].position, zone.gates[i].heading),
                       ToText({2 * GATE_HALF_WIDTH, 2 * WALL_HEIGHT, 1.6f}));
}

/// Of a few places on the near side of the door, the one that the posts and the padlock hide least. The camera looks
/// along the map's y, so whatever stands a little nearer to it covers what is behind.
glm::vec2 SignPlace(const Gate& door) {
    const glm::vec2 ahead = Direction(door.heading), right = Direction(door.heading + 90);
    const glm::vec2 blockers[] = {door.position - right * POST_ASIDE, door.position + right * POST_ASIDE,
                                  door.position};
    glm::vec2 best = door.position;
    float bestClearance = -1;
    for (const float out : {SIGN_OUT, SIGN_OUT_FAR}) {
        for (const float aside : {-SIGN_ASIDE, SIGN_ASIDE}) {
            const glm::vec2 place = door.position - ahead * out + right * aside;
            float clearance = std::numeric_limits<float>::max();
            for (const glm::vec2 blocker : blockers) {
                const float behind = place.y - blocker.y;
                if (behind > -1 && behind < BLOCKER_HEIGHT) {
                    clearance = std::min(clearance, std::abs(place.x - blocker.x));
                }
            }
            if (clearance > bestClearance + 0.5f) {
                best = place;
                bestClearance = clearance;
            }
        }
    }
    return best;
}

std::string GatesText(const ZonePlan& zone) {
    const Gate& door = zone.gates.front();
    std::string text = fmt::format("  - {{name: Door, from: Props/Door, {}}}\n", Pose(door.position, door.heading));
    text += fmt::format("  - {{name: LockIndicator, from: Props/Padlock, {}}}\n", Pose(door.position, 180, 6));
    text += fmt::format("  - {{name: UnlockCamera, position: {}}}\n",
                        ToText(ToWorld(door.position + Direction(door.heading) * UNLOCK_VIEW_DEPTH)));
    // Stays until the door stands open.
    text += fmt::format("  - {{name: ClosedSign, from: Props/ClosedSign, {}}}\n", Pose(SignPlace(door), 180));
    // Kicked up by the leaves while they swing.
    std::vector<std::string> dust;
    for (const float side : {-DUST_ASIDE, DUST_ASIDE}) {
        dust.push_back(
            fmt::format("{{name: {}, from: Effects/Dust, position: [{}, 0, {}], scale: {}, "
                        "components: {{ParticleSystem: {{rate: 30, colors: [\"#f4ead4d0\"]}}}}}}",
                        side < 0 ? "Left" : "Right", side, DUST_AHEAD, DUST_SCALE));
    }
    text += fmt::format("  - {{name: DoorDust, {}, children: [{}]}}\n", Pose(door.position, door.heading),
                        fmt::join(dust, ", "));
    for (size_t i = 0; i < zone.gates.size(); i++) {
        text += fmt::format("  - {{name: Sill{}, from: Props/Sill, {}}}\n", i + 1,
                            Pose(zone.gates[i].position, zone.gates[i].heading));
    }
    // The door's gate opens with the zone; the others stay barred until the door has opened.
    text += "  - name: Locked\n    children:\n" + GateText(zone, 0, "");
    if (zone.gates.size() > 1) {
        text += "  - name: Barricades\n    children:\n";
        for (size_t i = 1; i < zone.gates.size(); i++) text += GateText(zone, i, "from: Props/Barricade, ");
    }
    return text;
}

std::string ZoneText(const Terrain& terrain, size_t index, const Prop& cloud, const Output& output) {
    const ZonePlan& zone = terrain.Zones()[index];
    std::string text = fmt::format("name: Zone{}\nchildren:\n", zone.id) + EntrancesText(terrain, index);
    if (zone.gates.empty()) return text;
    // The game tints a zone through a renderer of its material; this one is buried.
    text += fmt::format("  - {{name: Ground, position: [0, -10, 0], components: {{{}}}}}\n  - {{name: Unlocked}}\n",
                        output.WriteModel("Map/Swatch", cloud.mesh, "material: " + MaterialOf(zone)));
    text += fmt::format("  - name: Fog\n    rotation: [0, {}, 0]\n    children:\n", MAP_YAW);
    int count = 0;
    for (const Mesh& bank : FogBanks(terrain, index, cloud)) {
        const std::string name = fmt::format("Fog{}_{}", zone.id, ++count);
        text += fmt::format("      - {{name: {}, components: {{{}}}}}\n", name,
                            output.WriteModel("Map/" + name, bank, "material: Map/Materials/Cloud"));
    }
    return text + fmt::format("  - {{name: FogEnd, position: [0, {}, 0]}}\n", -FOG_SINKS_BY) + GatesText(zone);
}

std::string SpotsText(const ZonePlan& zone) {
    std::string text = fmt::format("name: Spots{}\nchildren:\n", zone.id);
    for (const Spot& spot : zone.spots) {
        text += fmt::format("  - {{name: {}, position: {}}}  # radius {}\n", spot.name, ToText(ToWorld(spot.position)),
                            spot.radius);
    }
    for (const Route& route : zone.routes) {
        text += fmt::format("  - name: {}\n    children:\n", route.name);
        for (size_t i = 0; i < route.points.size(); i++) {
            text += fmt::format("      - {{name: Point{}, position: {}}}\n", i + 1, ToText(ToWorld(route.points[i])));
        }
    }
    return text;
}

}  // namespace

void WriteMapTemplates(const Terrain& terrain, const Prop& cloud, const Output& output) {
    output.WriteTemplate("Map/Terrain", TerrainText(terrain));
    for (size_t i = 0; i < terrain.Zones().size(); i++) {
        const ZonePlan& zone = terrain.Zones()[i];
        output.WriteTemplate(fmt::format("Map/Zone{}", zone.id), ZoneText(terrain, i, cloud, output));
        output.WriteTemplate(fmt::format("Map/Spots{}", zone.id), SpotsText(zone));
    }
}

}  // namespace Scenery
