#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Engine {

/// How letters are painted; also a settings asset. The lengths are shares of the font size.
struct TextStyle {
    static constexpr float OUTLINE = 0.085f;
    static constexpr Color OUTLINE_COLOR{0.16f, 0.12f, 0.2f, 1};
    static constexpr float SHADOW = 0.06f;
    static constexpr float WEIGHT = 0.016f;

    float outline = OUTLINE;
    Color outlineColor = OUTLINE_COLOR;
    float shadow = SHADOW;  ///< How far the outline is repeated downwards; none without an outline.
    float weight = WEIGHT;  ///< Added to each side of every stroke.

    ENGINE_FIELDS(TextStyle, outline, outlineColor, shadow, weight)
};

}  // namespace Engine
