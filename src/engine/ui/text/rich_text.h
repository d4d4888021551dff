#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// One character of a text with the markup that applies to it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0.0f;
    std::optional<Color> color;  ///< None outside every `<color>` tag.
};

/// Decodes UTF-8 and applies `<color=#RRGGBB[AA]|name>` and `<size=N|N%|+N|-N>`, which nest.
/// Anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float baseSize);

}  // namespace Engine
