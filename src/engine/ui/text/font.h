#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    /// The font that labels use unless they name another.
    static constexpr const char* DEFAULT_FILE = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
    /// The letters that the interface prepares ahead, and whose fields are made when the game is built.
    static constexpr char32_t FIRST_PLAIN_LETTER = U'!';
    static constexpr char32_t LAST_PLAIN_LETTER = U'~';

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
    ///
    /// A field takes milliseconds to make, so those of the plain letters are made when the game is built, into
    /// `Fonts/<the font file's name>.fields`; each is read from there when it is painted, and made anew if that file
    /// is missing or was made from another font.
    Glyph GetGlyph(char32_t code);
    const std::shared_ptr<Texture>& Atlas() const { return _atlas; }

    /// The contents of a `.fields` file for these glyphs of this font.
    std::string MakeFields(std::u32string_view codes);

private:
    class Face;
    /// A glyph's distance field, its rows from the bottom up.
    struct Field {
        Vector2Int size{0};
        Vector2Int corner{0};  ///< Its lower left corner from the pen, in pixels.
        std::vector<std::uint8_t> values;
    };

    Glyph Paint(char32_t code);
    /// Nothing for a blank.
    std::optional<Field> MakeField(char32_t code);
    /// Where a field made ahead is kept in its file.
    struct MadeAhead {
        Field shape;  ///< Without its values.
        std::size_t offset = 0;
    };

    /// The field made at build time, or nothing.
    std::optional<Field> TakeMadeAhead(char32_t code);
    /// Notes where the fields of a `.fields` file are, unless it is damaged or belongs to another font.
    void ReadFields(const std::filesystem::path& file, std::string_view bytes);
    Vector2Int Reserve(Vector2Int size);

    std::filesystem::path _file;
    std::unique_ptr<Face> _face;
    std::optional<std::unordered_map<char32_t, MadeAhead>> _madeAhead;  ///< Read on the first glyph painted.
    std::filesystem::path _madeAheadFile;
    float _ascent = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::shared_ptr<Texture> _atlas;
    Vector2Int _cursor{0};
    int _rowHeight = 0;
};

}  // namespace Engine
