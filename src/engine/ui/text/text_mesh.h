#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_style.h"

namespace Engine {

struct UIMesh;

/// Where and how a block of text is painted.
struct TextPaint {
    Rect box;
    EAlignment alignment = EAlignment::Center;
    Color color;  ///< Markup replaces its hue; its alpha fades everything.
    TextStyle style;
};

/// Fills an empty mesh with all shadows, then all outlines, then all faces, so that no letter darkens its neighbour.
void BuildTextMesh(UIMesh& mesh, const TextLayout& layout, Font& font, const TextPaint& paint);

}  // namespace Engine
