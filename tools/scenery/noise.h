#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Scenery {

/// A number from 0 to 1 that depends only on its arguments, so that an edit in one place changes nothing elsewhere.
inline float Chance(glm::ivec2 cell, int seed) {
    uint32_t hash = static_cast<uint32_t>(cell.x) * 0x9E3779B1u ^ static_cast<uint32_t>(cell.y) * 0x85EBCA77u ^
                    static_cast<uint32_t>(seed) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return static_cast<float>((hash ^ hash >> 15) >> 8) / 16777216.0f;
}

/// A point somewhere in a unit cell, at least `margin` from its sides.
inline glm::vec2 PointIn(glm::ivec2 cell, int seed, float margin = 0) {
    return glm::vec2(cell) + margin + glm::vec2(Chance(cell, seed), Chance(cell, seed + 7919)) * (1 - 2 * margin);
}

/// Smooth noise from -1 to 1 with features about `size` across.
inline float Noise(glm::vec2 point, float size, int seed) {
    // The lattice is turned so that its rows do not line up with the screen.
    const glm::vec2 turned = glm::vec2(0.8f * point.x + 0.6f * point.y, 0.8f * point.y - 0.6f * point.x) / size;
    const glm::vec2 corner = glm::floor(turned);
    const glm::ivec2 cell(corner);
    const glm::vec2 t = glm::smoothstep(0.0f, 1.0f, turned - corner);
    const float low = glm::mix(Chance(cell, seed), Chance(cell + glm::ivec2(1, 0), seed), t.x);
    const float high = glm::mix(Chance(cell + glm::ivec2(0, 1), seed), Chance(cell + 1, seed), t.x);
    return glm::mix(low, high, t.y) * 2 - 1;
}

}  // namespace Scenery
