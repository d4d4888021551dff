/*
 * Turns a laid-out text into quads that show glyphs from the font's distance field atlas. The
 * glyphs are gathered first, since asking for them can replace the atlas, and the layers are then
 * added back to front from that one list. Layers differ only in growth, drop and color. Alignment
 * shifts each line by its own width, but the block as a whole by its height.
 */
#include "engine/ui/text/text_mesh.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

/// The field's value at `distance` ems outside a glyph, kept clear of the field's rim where it would show as a box.
float EdgeAt(float distance) {
    constexpr float LOWEST_EDGE = 0.06f;
    // A distance of 0.101 gives an edge of about 0.23; from 0.165 on, the lower limit holds.
    return std::max(LOWEST_EDGE, 0.5f - 0.5f * distance / Font::FIELD_REACH);
}

std::vector<Font::Glyph> GlyphsOf(const TextLayout& layout, Font& font) {
    std::vector<Font::Glyph> glyphs;
    glyphs.reserve(layout.characters.size());
    for (const auto& placed : layout.characters) glyphs.push_back(font.GetGlyph(placed.character.code));
    return glyphs;
}

}  // namespace

void BuildTextMesh(UIMesh& mesh, const TextLayout& layout, Font& font, const TextPaint& paint) {
    const std::shared_ptr<Texture> atlasBefore = font.Atlas();
    std::vector<Font::Glyph> glyphs = GlyphsOf(layout, font);
    // If the atlas was replaced on the way, the earlier glyphs have coordinates in the old one, so
    // all are asked for again.
    if (font.Atlas() != atlasBefore) glyphs = GlyphsOf(layout, font);
    mesh.state.texture = font.Atlas();
    mesh.state.distanceField = true;

    const Vector2 share = LeadingShare(paint.alignment);
    // With y pointing up, a share of 0 puts the block at the top of the box and 1 at its bottom.
    const float top = paint.box.Max().y - (paint.box.height - layout.size.y) * share.y;
    const auto addLayer = [&](float growth, float drop, auto colorOf) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const auto& [character, pen, lineWidth] = layout.characters[i];
            const float left = paint.box.x + (paint.box.width - lineWidth) * share.x;
            const Vector2 origin = pen + Vector2(left, top - drop * character.size);
            const Rect& bounds = glyphs[i].bounds;
            const Rect place =
                Rect::FromCorners(origin + bounds.Min() * character.size, origin + bounds.Max() * character.size);
            mesh.AddRect(place, glyphs[i].uv, {.color = colorOf(character), .edge = EdgeAt(growth)});
        }
    };
    const auto faceColor = [&](const StyledCharacter& character) {
        return character.color ? character.color->WithAlpha(character.color->a * paint.color.a) : paint.color;
    };
    const TextStyle& style = paint.style;
    const auto outlineColor = [&](const StyledCharacter& character) {
        // The alpha is derived from the face's, so fading by markup or by the paint reaches the
        // outline too.
        return style.outlineColor.WithAlpha(style.outlineColor.a * UIMesh::UnderlayAlpha(faceColor(character).a));
    };

    if (style.outline > 0) {
        if (style.shadow != 0) addLayer(style.weight + style.outline, style.shadow, outlineColor);
        addLayer(style.weight + style.outline, 0, outlineColor);
    }
    // Must be noted after the outlines and before the faces, as it marks where the faces' corners
    // begin; without an outline it is 0.
    mesh.underlayCorners = mesh.corners.size();
    addLayer(style.weight, 0, faceColor);
}

}  // namespace Engine
