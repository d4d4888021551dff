/*
 * Checks a finished terrain and throws one error that lists what is wrong with it. For each zone
 * it measures the room at spots and along routes, then floods the ground twice from the first
 * zone's first spot. The flood with a body's radius shows whether the zone's spots can be reached;
 * the flood with radius 0 shows whether a later zone can be entered too soon. In both, the gates
 * of zones after the current one count as shut.
 */
#include "scenery/layout_check.h"

#include <fmt/format.h>

namespace Scenery {
namespace {

/// The room that a grown dinosaur needs on each side.
constexpr float BODY_RADIUS = 1.2f;
/// A spot's rim may brush a wall.
constexpr float CLEAR_SHARE = 0.8f;

bool IsShut(const Terrain& terrain, size_t lastOpenZone, glm::vec2 point) {
    for (size_t i = lastOpenZone + 1; i < terrain.Zones().size(); i++) {
        for (const Gate& gate : terrain.Zones()[i].gates) {
            const glm::vec2 offset = point - gate.position;
            if (glm::length(offset) < GATE_HALF_WIDTH && std::abs(glm::dot(offset, Direction(gate.heading))) < 1)
                return true;
        }
    }
    return false;
}

/// 1 wherever a body of this radius can get to from the first zone's first spot.
Field Reach(const Terrain& terrain, size_t lastOpenZone, float radius) {
    Field reach(terrain.Min(), terrain.Max(), 1);
    std::vector<glm::ivec2> open{reach.NodeAt(terrain.Zones().front().spots.front().position)};
    // Nodes may be pushed several times; the mark set below discards the repeats and so ends the
    // loop.
    while (!open.empty()) {
        const glm::ivec2 node = open.back();
        open.pop_back();
        const glm::vec2 point = reach.PointOf(node);
        // Open ground is negative here: with radius 1.2, a value of -1.5 passes and -1.0 blocks.
        if (reach[node] > 0 || terrain.Walkable()(point) > -radius || IsShut(terrain, lastOpenZone, point)) continue;
        reach[node] = 1;
        for (glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.push_back(node + step);
    }
    return reach;
}

void CheckRoom(const Terrain& terrain, const ZonePlan& zone, std::vector<std::string>& faults) {
    for (const Spot& spot : zone.spots) {
        const float room = -terrain.Walkable()(spot.position);
        // A spot of radius 3 needs 2.4 of room.
        if (room < spot.radius * CLEAR_SHARE) {
            faults.push_back(fmt::format("{}{} has only {:.1f} of room", spot.source.Where(), spot.name, room));
        }
    }
    for (const Route& route : zone.routes) {
        for (size_t i = 0; i < route.points.size(); i++) {
            const glm::vec2 from = route.points[i], to = route.points[(i + 1) % route.points.size()];
            // Routes are closed loops, so the last point leads back to the first. Two equal points
            // give no steps, which keeps normalize from a zero vector.
            for (float walked = 0; walked < glm::distance(from, to); walked++) {
                const glm::vec2 point = from + glm::normalize(to - from) * walked;
                if (terrain.Walkable()(point) < -BODY_RADIUS) continue;
                faults.push_back(fmt::format("{}{} meets a wall at [{:.0f}, {:.0f}]", route.source.Where(), route.name,
                                             point.x, point.y));
                // One fault for each leg is enough; the next leg is still checked.
                break;
            }
        }
    }
}

}  // namespace

void CheckLayout(const Terrain& terrain) {
    const std::vector<ZonePlan>& zones = terrain.Zones();
    std::vector<std::string> faults;
    for (size_t i = 0; i < zones.size(); i++) {
        CheckRoom(terrain, zones[i], faults);
        const Field reach = Reach(terrain, i, BODY_RADIUS);
        for (const Spot& spot : zones[i].spots) {
            if (reach(spot.position) == 0) faults.push_back(spot.source.Where() + spot.name + " cannot be reached");
        }
        // Radius 0 also finds gaps too narrow for a body.
        const Field leak = Reach(terrain, i, 0);
        for (size_t later = i + 1; later < zones.size(); later++) {
            if (leak(zones[later].spots.front().position) == 0) continue;
            faults.push_back(fmt::format("{}this zone can be entered as soon as zone {} opens",
                                         zones[later].source.Where(), zones[i].id));
        }
    }
    if (!faults.empty()) throw Modelling::RecipeError(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace Scenery
