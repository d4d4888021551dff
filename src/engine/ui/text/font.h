#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/scene/asset.h"

namespace Engine {

struct ResourceFile;
class Texture;

/// A typeface, and an atlas of the distance fields of the glyphs drawn so far. Lengths are in ems.
class Font {
public:
    static constexpr std::string_view EXTENSIONS[] = {".ttf"};
    static constexpr float LINE_HEIGHT = 1.2f;
    /// How far outside a glyph its field reaches; the field falls from 0.5 to 0 over this distance.
    static constexpr float FIELD_REACH = 0.1875f;

    struct Glyph {
        Rect bounds;  ///< From the pen, with the field's margin; empty for a blank.
        Rect uv;
    };

    /// Throws if the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();
    static Asset<Font> Load(const ResourceFile& file);
    /// The installed font that labels use unless they name another.
    static Font& Default();

    /// From the top of a line to its baseline, such that capitals sit in the middle of the line.
    float Ascent() const { return _ascent; }
    /// Cheap: measuring text paints no glyph.
    float Advance(char32_t code);

    /// Paints the glyph on first use. A full atlas is replaced by an empty one, and lives on for the meshes made
    /// from it; so glyphs belong together only if `Atlas` was the same before and after asking for them.
    Glyph GetGlyph(char32_t code);
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }

private:
    class Face;

    Glyph Paint(char32_t code);
    Vector2Int Reserve(Vector2Int size);

    std::unique_ptr<Face> _face;
    float _ascent = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::shared_ptr<Texture> _atlas;
    Vector2Int _cursor{0};
    int _rowHeight = 0;
};

}  // namespace Engine
