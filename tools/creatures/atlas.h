#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

/// The layout that every creature's texture shares. That is what lets one skin fit every tier of the player, and one
/// death texture (assets/Texture/Die.svg) cross out everybody's eyes.
namespace Creatures::Atlas {

constexpr int SIZE = 256;
/// Painted around each region, so that filtering does not pick up its neighbour.
constexpr float MARGIN = 3;

/// A rectangle of the texture, in pixels from the top left.
struct Region {
    glm::vec2 origin;
    glm::vec2 size;

    /// The texture coordinate of a point of the region, given from (0, 0) to (1, 1).
    glm::vec2 At(glm::vec2 point) const {
        return (origin + MARGIN + point * (size - 2 * MARGIN)) / static_cast<float>(SIZE);
    }
};

// On a lofted part, u runs along it and v from its back round to its belly; both flanks share the same pixels.
constexpr Region BODY{{0, 0}, {256, 88}};
constexpr Region HEAD{{0, 88}, {128, 80}};
constexpr Region MEMBRANE{{128, 88}, {128, 80}};  ///< Frills, sails and wings: u across, v from root to rim.
constexpr Region EYE{{0, 168}, {88, 88}};
constexpr Region JAW{{88, 168}, {56, 72}};
constexpr Region LEG{{144, 168}, {56, 72}};
constexpr Region ARM{{200, 168}, {56, 72}};

/// The colours that have a flat swatch, so that parts in them change with the skin. The swatch after them is white.
constexpr std::array<std::string_view, 4> SWATCH_NAMES{"skin", "belly", "mark", "accent"};

constexpr Region Swatch(size_t index) {
    return {{88 + 32 * static_cast<float>(index), 240}, {index < SWATCH_NAMES.size() ? 32 : 40, 16}};
}

constexpr Region WHITE = Swatch(SWATCH_NAMES.size());

}  // namespace Creatures::Atlas
