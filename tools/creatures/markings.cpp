#include "creatures/markings.h"

#include <cstdint>

namespace Creatures {
namespace {

using glm::vec2;

/// Two repeatable numbers from 0 to 1 for a cell of a grid.
vec2 Scatter(vec2 cell) {
    uint32_t bits = static_cast<uint32_t>(cell.x + 64) * 73856093u ^ static_cast<uint32_t>(cell.y + 64) * 19349663u;
    bits = (bits ^ bits >> 13) * 0x5BD1E995u;
    return vec2(bits >> 8 & 0xFF, bits >> 20 & 0xFF) / 255.0f;
}

/// 0 in the middle of a repeat and 1 at its ends.
float OffCenter(float x) {
    return std::abs(2 * glm::fract(x) - 1);
}

bool Plain(vec2) {
    return false;
}

bool Stripes(vec2 point) {
    const float swept = point.x + 0.35f * point.y;
    const float reach = static_cast<int>(swept) % 2 == 0 ? 0.95f : 0.72f;
    return OffCenter(swept) < 0.5f * (1 - std::pow(point.y / reach, 2.0f));
}

bool Bands(vec2 point) {
    return OffCenter(point.x) < 0.36f && point.y < 1.1f;
}

bool Diamonds(vec2 point) {
    return OffCenter(point.x) + point.y / 0.5f < 1.05f;
}

bool Saddle(vec2 point) {
    return point.y < 0.3f + 0.2f * std::sqrt(1 - std::pow(OffCenter(point.x), 2.0f));
}

/// A line down the spine and a dashed one down each flank.
bool Racing(vec2 point) {
    return point.y < 0.16f || glm::length(vec2(OffCenter(point.x) / 0.8f, (point.y - 0.48f) / 0.09f)) < 1;
}

bool Spots(vec2 point) {
    const float row = std::floor(point.y * 3 + 0.5f);
    if (row > 2) return false;
    const vec2 grid(point.x + 0.5f * row, point.y * 3 + 0.5f);
    const vec2 chance = Scatter(glm::floor(grid));
    return glm::distance(glm::fract(grid), vec2(0.4f + 0.2f * chance.x, 0.5f)) < 0.3f - 0.04f * row + 0.09f * chance.y;
}

/// The seams between irregular cells: glowing lava, or the joints of bony armour.
bool Cracks(vec2 point) {
    const vec2 grid(point.x, point.y * 2.4f);
    float nearest = 9;
    float second = 9;
    for (float y = -1; y <= 1; y++) {
        for (float x = -1; x <= 1; x++) {
            const vec2 cell = glm::floor(grid) + vec2(x, y);
            const float distance = glm::distance(grid, cell + 0.2f + 0.6f * Scatter(cell));
            second = std::min(second, std::max(nearest, distance));
            nearest = std::min(nearest, distance);
        }
    }
    return second - nearest < 0.15f && point.y < 1.1f;
}

}  // namespace

Marking ReadMarking(const Traits& name) {
    if (!name) return Plain;
    return name->Choice<Marking>({{"stripes", Stripes},
                                  {"bands", Bands},
                                  {"diamonds", Diamonds},
                                  {"saddle", Saddle},
                                  {"racing", Racing},
                                  {"spots", Spots},
                                  {"cracks", Cracks}});
}

}  // namespace Creatures
