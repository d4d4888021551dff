#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {

class Font;

/// Styled characters broken into lines. Positions are measured from the top left of the block, y up.
struct TextLayout {
    static constexpr float NO_WRAP = std::numeric_limits<float>::infinity();
    /// A box that was given a text's own size must hold it, whatever rounding it went through.
    static constexpr float TOLERANCE = 0.05f;

    struct Options {
        float wrapWidth = NO_WRAP;
        float scale = 1.0f;          ///< Applied to every character's size.
        float lineSpacing = 1.0f;    ///< A multiple of the font's line height.
        float letterSpacing = 0.0f;  ///< In ems.
    };

    struct PlacedCharacter {
        StyledCharacter character;  ///< With its size already scaled.
        Vector2 pen;                ///< On the baseline, as if its line were aligned left.
        float lineWidth;
    };

    /// Breaks after spaces and hyphens, and inside a word only when that word alone is too long.
    static TextLayout Arrange(std::span<const StyledCharacter> text, Font& font, const Options& options);

    std::vector<PlacedCharacter> characters;  ///< Without spaces and line breaks.
    Vector2 size{0.0f};
    bool hasSplitWord = false;
};

}  // namespace Engine
