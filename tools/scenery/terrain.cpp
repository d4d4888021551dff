/*
 * Samples the plans of all zones into grids of distances that are negative inside the thing they
 * describe, except for the cliff, which grows positive into the rock. The constructor fills the
 * grids in order of need, since the later ones read the earlier: land per zone, then land, lava,
 * liquid, spill, path, cliff and walkable ground. ZoneAt, Blend and HeightAt answer from those
 * grids.
 */
#include "scenery/terrain.h"

#include <algorithm>

#include "scenery/noise.h"

namespace Scenery {
namespace {

// Stands for no distance found, so real distances must stay below it.
constexpr float FAR = 1000;
constexpr float GRID_STEP = 1;
/// How far the fields reach beyond what can be seen.
constexpr float RIM = 5;
constexpr float COAST_DISTANCE = 22;
constexpr float BANK_WIDTH = 1.2f;
constexpr glm::vec2 BRIDGE_HALF_SIZE{3.1f, 7.5f};

/// The lesser of two distances, with the corner between them rounded over `radius`.
float SmoothMin(float a, float b, float radius) {
    // Zero once the distances differ by radius or more, which leaves the plain minimum. Two equal
    // distances of 3 with a radius of 2 give 2.5.
    const float overlap = std::max(radius - std::abs(a - b), 0.0f) / radius;
    return std::min(a, b) - overlap * overlap * radius / 4;
}

float Distance(const std::vector<Stroke>& strokes, glm::vec2 point, float rounding) {
    float distance = FAR;
    for (const Stroke& stroke : strokes) distance = SmoothMin(distance, stroke.Distance(point), rounding);
    return distance;
}

}  // namespace

Terrain::Terrain(std::vector<ZonePlan> zones) : _zones(std::move(zones)), _min(FAR), _max(-FAR) {
    for (const ZonePlan& zone : _zones) {
        for (const Stroke& stroke : zone.ground) {
            for (glm::vec3 point : stroke.Points()) {
                // The third coordinate of a stroke point is its radius. Rounding outwards to whole
                // numbers keeps every stroke within the bounds.
                _min = glm::min(_min, glm::floor(glm::vec2(point) - point.z - SIGHT - RIM));
                _max = glm::max(_max, glm::ceil(glm::vec2(point) + point.z + SIGHT + RIM));
            }
        }
    }
    const auto field = [&](const std::function<float(glm::vec2)>& valueAt) {
        return Field(_min, _max, GRID_STEP).Fill(valueAt);
    };
    // One field for each zone, in the same order, because ZoneAt returns an index that is used for
    // both lists.
    for (const ZonePlan& zone : _zones) _landOf.push_back(field([&](glm::vec2 p) { return LandDistance(zone, p); }));
    _land = field([&](glm::vec2 p) { return _landOf[ZoneAt(p)](p); });
    _lava = field([&](glm::vec2 p) { return StrokeDistance(&ZonePlan::lava, p) + 0.6f * Noise(p, 4, 3); });
    _liquid = field([&](glm::vec2 p) { return std::min(WaterDistance(p), _lava(p)); });
    _spill = field([&](glm::vec2 p) { return SpillDistance(p); });
    _path = field([&](glm::vec2 p) { return PathDistance(p); });
    _cliff = field([&](glm::vec2 p) { return CliffDepth(p); });
    _walkable = field([&](glm::vec2 p) { return WalkableDistance(p); });
}

size_t Terrain::ZoneAt(glm::vec2 point) const {
    size_t nearest = 0;
    float least = FAR;
    for (size_t i = 0; i < _landOf.size(); i++) {
        if (const float distance = _landOf[i](point); distance < least) {
            least = distance;
            nearest = i;
        }
    }
    return nearest;
}

glm::vec3 Terrain::Blend(glm::vec2 point, glm::vec3 Palette::* color, float width) const {
    const float least = _landOf[ZoneAt(point)](point);
    glm::vec4 sum{0};
    for (size_t i = 0; i < _zones.size(); i++) {
        // The nearest zone weighs 1, and others fade to 0 as they get width farther away, so the
        // sum is never divided by zero. With a width of 4, distances of -3 and -1 weigh 1 and 0.5,
        // a mix of two thirds and one third.
        sum += glm::vec4(_zones[i].palette.*color, 1) * std::max(1 - (_landOf[i](point) - least) / width, 0.0f);
    }
    return glm::vec3(sum) / sum.w;
}

float Terrain::HeightAt(glm::vec2 point) const {
    if (_liquid(point) < 0) return WATER_LEVEL;
    float height = 0;
    for (const Terrace& terrace : TERRACES) {
        // Each terrace adds its own rise, spread over RUN from where it starts, so the steps stack
        // up with the depth into the cliff.
        height += (terrace.top - terrace.bottom) * glm::clamp((_cliff(point) - terrace.start) / Terrace::RUN, 0.f, 1.f);
    }
    return height;
}

float Terrain::LandDistance(const ZonePlan& zone, glm::vec2 point) const {
    // Negating both sides turns the minimum into a rounded maximum, which cuts the islands out of
    // the ground. Ground -5 and island 3 give -3, still land; ground -5 and island -1 give 1,
    // outside it.
    const float laidOut = -SmoothMin(-Distance(zone.ground, point, 4), Distance(zone.islands, point, 2), 2);
    // A gateway must be as wide as its door, so the edge wanders only away from the gates.
    const float freedom = glm::smoothstep(6.0f, 14.0f, GateDistance(point));
    return laidOut + freedom * (1.1f * Noise(point, 8, 1) + 0.4f * Noise(point, 3.5f, 2));
}

float Terrain::WaterDistance(glm::vec2 point) const {
    // Becomes negative, and so sea, about COAST_DISTANCE beyond the edge of the land, with noise
    // to bend the shore.
    const float sea = COAST_DISTANCE + 5 * Noise(point, 19, 4) - _land(point);
    return SmoothMin(StrokeDistance(&ZonePlan::water, point), sea, 6) + 0.6f * Noise(point, 4, 3);
}

float Terrain::PathDistance(glm::vec2 point) const {
    float distance = StrokeDistance(&ZonePlan::paths, point);
    for (const Spot& spot : _zones[ZoneAt(point)].spots) {
        if (spot.look == Spot::Look::Plain || spot.look == Spot::Look::Lava) continue;
        // Each remaining spot joins the paths as a disc, negative within its radius.
        distance = SmoothMin(distance, glm::distance(point, spot.position) - spot.radius, 2);
    }
    return distance;
}

float Terrain::SpillDistance(glm::vec2 point) const {
    float distance = FAR;
    for (const Spot& spot : _zones[ZoneAt(point)].spots) {
        if (spot.look == Spot::Look::Lava)
            distance = std::min(distance, glm::distance(point, spot.position) - spot.radius);
    }
    return distance + 0.5f * Noise(point, 2.5f, 5);
}

float Terrain::CliffDepth(glm::vec2 point) const {
    // The cliff either stands at the edge of the ground or leaves room for a thicket in front of it.
    const float thicket = Noise(point, 17, 6) * 0.6f + 0.5f - _zones[ZoneAt(point)].cliffShare;
    // The setback is 0.6 where the cliff stands at the edge and grows to 8.6 behind a thicket.
    // Within 7 of a gate it is always 0.6.
    const float setback =
        0.6f + 8 * glm::smoothstep(-0.1f, 0.1f, thicket) * glm::smoothstep(7.f, 15.f, GateDistance(point));
    // The minimum makes all conditions hold at once: past the setback, 2.4 away from liquid and,
    // below, a unit clear of each solid prop.
    float depth = std::min(_land(point) - setback, _liquid(point) - 2.4f);
    for (const ZonePlan& zone : _zones) {
        for (const Placement& prop : zone.props) {
            if (prop.solidRadius > 0)
                depth = std::min(depth, glm::distance(point, prop.position) - prop.solidRadius - 1);
        }
    }
    // The noise sets in only deeper than 2, so the foot of the cliff stays where it was laid out.
    return depth + std::max(depth - 2, 0.0f) * 0.45f * Noise(point, 7, 7);
}

float Terrain::WalkableDistance(glm::vec2 point) const {
    // Negative only on land that is also more than BANK_WIDTH away from liquid.
    float distance = std::max(_land(point), BANK_WIDTH - _liquid(point));
    for (const ZonePlan& zone : _zones) {
        for (const Placement& prop : zone.props) {
            const glm::vec2 offset = point - prop.position;
            if (prop.solidRadius > 0) distance = std::max(distance, prop.solidRadius + 0.4f - glm::length(offset));
            if (!prop.isBridge) continue;
            // The offset in the bridge's own axes, across and along its yaw, so that it can be
            // compared with an upright rectangle.
            const glm::vec2 local(glm::dot(offset, Direction(prop.yaw + 90)), glm::dot(offset, Direction(prop.yaw)));
            const glm::vec2 outside = glm::abs(local) - BRIDGE_HALF_SIZE * prop.size;
            // The minimum opens the bridge's rectangle even over water. Props take effect in
            // order, so a solid one listed later closes its spot again.
            distance = std::min(distance, std::max(outside.x, outside.y));
        }
    }
    return distance;
}

float Terrain::GateDistance(glm::vec2 point) const {
    float distance = FAR;
    for (const ZonePlan& zone : _zones) {
        for (const Gate& gate : zone.gates) distance = std::min(distance, glm::distance(point, gate.position));
    }
    return distance;
}

// The member pointer selects which strokes of each zone to measure. Strokes round into each other
// within a zone, but not across zones.
float Terrain::StrokeDistance(std::vector<Stroke> ZonePlan::* strokes, glm::vec2 point) const {
    float distance = FAR;
    for (const ZonePlan& zone : _zones) distance = std::min(distance, Distance(zone.*strokes, point, 2));
    return distance;
}

}  // namespace Scenery
