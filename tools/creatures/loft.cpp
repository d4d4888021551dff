/*
 * Evaluates a skin stretched over a list of stations. Its methods work on a fractional station
 * index, where 1.5 is halfway between the second and the third station; At converts a recipe's
 * mark to such an index and Build steps through them evenly. Both take positions from Surface and
 * weights from BindingAt, so an attached feature moves with the skin beneath it.
 */
#include "creatures/loft.h"

#include <algorithm>

#include "modelling/shapes.h"

namespace Creatures {

// A Catmull-Rom spline passes through every station, and the end stations stand in for their
// missing neighbours. At least two stations are needed.
Station Loft::Interpolate(float index) const {
    const int last = static_cast<int>(stations.size()) - 1;
    index = glm::clamp(index, 0.0f, static_cast<float>(last));
    // Keeps the last index inside the last segment: with 5 stations, index 4 becomes segment 3
    // with t = 1.
    const int segment = std::min(static_cast<int>(index), last - 1);
    const float t = index - static_cast<float>(segment);
    const auto at = [&](int step) -> const Station& { return stations[std::clamp(segment + step, 0, last)]; };
    const auto spline = [&](auto member) {
        const auto a = at(-1).*member, b = at(0).*member, c = at(1).*member, d = at(2).*member;
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    };
    // The spline can overshoot below zero next to a pointed end. Marks and bones are blended
    // linearly and cannot overshoot.
    const auto radius = [&](float Station::* member) { return std::max(spline(member), 0.0f); };
    return {glm::mix(at(0).mark, at(1).mark, t),
            spline(&Station::center),
            radius(&Station::width),
            radius(&Station::up),
            radius(&Station::down),
            glm::mix(at(0).bone, at(1).bone, t)};
}

glm::vec3 Loft::Surface(float index, float angle) const {
    const Station station = Interpolate(index);
    const glm::vec3 along = axis != glm::vec3(0)
                                ? axis
                                : glm::normalize(Interpolate(index + 0.6f).center - Interpolate(index - 0.6f).center);
    const auto swell = [&](float value) {
        // The sign is put back afterwards because pow gives NaN for a negative base with a
        // fractional exponent. A roundness of 0.9 lifts 0.707 to 0.732.
        return std::abs(value) < 1e-5f ? 0.0f : std::copysign(std::pow(std::abs(value), roundness), value);
    };
    const float across = swell(std::sin(glm::radians(angle)));
    const float height = swell(std::cos(glm::radians(angle)));
    const glm::vec3 right(1, 0, 0);
    return station.center + right * across * station.width +
           glm::cross(along, right) * height * (height > 0 ? station.up : station.down);
}

Binding Loft::BindingAt(float index) const {
    const float bone = Interpolate(index).bone;
    const auto first = static_cast<size_t>(bone);
    // Bone 0.9 gives the first two joints with a blend of 0.9. A whole number at the chain's end
    // names the last joint twice.
    return Binding::Between(chain[first], chain[std::min(first + 1, chain.size() - 1)], glm::fract(bone));
}

Anchor Loft::At(float mark, float angle) const {
    size_t segment = 0;
    while (segment + 2 < stations.size() && stations[segment + 1].mark < mark) segment++;
    const float from = stations[segment].mark;
    // The very ends are points, which have no normal.
    const float index = glm::clamp(static_cast<float>(segment) + (mark - from) / (stations[segment + 1].mark - from),
                                   0.05f, static_cast<float>(stations.size()) - 1.05f);
    const glm::vec3 along = Surface(index + 0.2f, angle) - Surface(index - 0.2f, angle);
    const glm::vec3 around = Surface(index, angle + 8) - Surface(index, angle - 8);
    // The order of the cross product makes the normal point outwards.
    return {Surface(index, angle), glm::normalize(glm::cross(along, around)), BindingAt(index)};
}

Mesh Loft::Build(int sides, int steps, const Atlas::Region& region) const {
    std::vector<std::vector<Modelling::Vertex>> rows;
    const int lastRing = (static_cast<int>(stations.size()) - 1) * steps;
    for (int ring = 0; ring <= lastRing; ring++) {
        const float index = static_cast<float>(ring) / static_cast<float>(steps);
        const float u = Interpolate(index).mark / stations.back().mark;
        auto& row = rows.emplace_back();
        // The seam column is doubled, and the modulo gives both copies exactly the same position.
        for (int side = 0; side <= sides; side++) {
            const float turn = static_cast<float>(side % sides) / static_cast<float>(sides);
            row.push_back({.position = Surface(index, 360 * turn),
                           .uv = region.At({u, 1 - std::abs(1 - 2 * turn)}),
                           .binding = BindingAt(index)});
        }
    }
    return Modelling::Grid(rows);
}

}  // namespace Creatures
