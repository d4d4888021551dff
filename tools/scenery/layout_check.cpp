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
            if (glm::length(offset) < GATE_HALF_WIDTH && std::abs(glm::dot(offset, Direction(gate.heading))) < 1) return true;
        }
    }
    return false;
}

/// 1 wherever a body of this radius can get to from the first zone's first spot.
Field Reach(const Terrain& terrain, size_t lastOpenZone, float radius) {
    Field reach(terrain.Min(), terrain.Max(), 1);
    std::vector<glm::ivec2> open{reach.NodeAt(terrain.Zones().front().spots.front().position)};
    while (!open.empty()) {
        const glm::ivec2 node = open.back();
        open.pop_back();
        const glm::vec2 point = reach.PointOf(node);
        if (reach[node] > 0 || terrain.Walkable()(point) > -radius || IsShut(terrain, lastOpenZone, point)) continue;
        reach[node] = 1;
        for (glm::ivec2 step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) open.push_back(node + step);
    }
    return reach;
}

void CheckRoom(const Terrain& terrain, const ZonePlan& zone) {
    for (const Spot& spot : zone.spots) {
        const float room = -terrain.Walkable()(spot.position);
        if (room < spot.radius * CLEAR_SHARE) spot.source.Fail(fmt::format("{} has only {:.1f} of room", spot.name, room));
    }
    for (const Route& route : zone.routes) {
        for (size_t i = 0; i < route.points.size(); i++) {
            const glm::vec2 from = route.points[i], to = route.points[(i + 1) % route.points.size()];
            for (float walked = 0; walked < glm::distance(from, to); walked++) {
                const glm::vec2 point = from + glm::normalize(to - from) * walked;
                if (terrain.Walkable()(point) < -BODY_RADIUS) continue;
                route.source.Fail(fmt::format("{} meets a wall at [{:.0f}, {:.0f}]", route.name, point.x, point.y));
            }
        }
    }
}

}  // namespace

void CheckLayout(const Terrain& terrain) {
    const std::vector<ZonePlan>& zones = terrain.Zones();
    for (size_t i = 0; i < zones.size(); i++) {
        CheckRoom(terrain, zones[i]);
        const Field reach = Reach(terrain, i, BODY_RADIUS);
        for (const Spot& spot : zones[i].spots) {
            if (reach(spot.position) == 0) spot.source.Fail(spot.name + " cannot be reached when its zone opens");
        }
        const Field leak = Reach(terrain, i, 0);
        for (size_t later = i + 1; later < zones.size(); later++) {
            if (leak(zones[later].spots.front().position) == 0) continue;
            zones[later].source.Fail(fmt::format("this zone can be entered while only zone {} is open", zones[i].id));
        }
    }
}

}  // namespace Scenery
