#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr const char* DEFAULT_FONT_FILE = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
constexpr int PIXELS_PER_EM = 64;
constexpr Vector2Int ATLAS_SIZE{2048, 1024};

struct DefaultFont {
    Font font{DEFAULT_FONT_FILE};
};

}  // namespace

/// The FreeType side of a font.
class Font::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        if (!library || FT_New_Face(library, file.c_str(), 0, &_face) != 0 ||
            FT_Set_Pixel_Sizes(_face, 0, PIXELS_PER_EM) != 0) {
            throw std::runtime_error(file.string() + ": cannot be read as a font");
        }
        const auto spread = static_cast<FT_Int>(FIELD_REACH * PIXELS_PER_EM);
        FT_Property_Set(library, "bsdf", "spread", &spread);
    }

    /// A character that the font lacks is loaded as a question mark. Valid until the next call.
    FT_GlyphSlot Load(char32_t code) {
        const FT_UInt index = FT_Get_Char_Index(_face, code);
        FT_Load_Glyph(_face, index != 0 ? index : FT_Get_Char_Index(_face, U'?'),
                      FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        return _face->glyph;
    }

    static float ToEms(FT_Pos sixtyFourths) { return static_cast<float>(sixtyFourths) / (64 * PIXELS_PER_EM); }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, &FT_Done_FreeType};
    FT_Face _face = nullptr;  ///< Owned by the library.
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>(file)) {
    _ascent = (LINE_HEIGHT + Face::ToEms(_face->Load(U'H')->metrics.horiBearingY)) / 2;
}

Font::~Font() = default;

Asset<Font> Font::Load(const ResourceFile& file) {
    return std::make_shared<Font>(file.file);
}

Font& Font::Default() {
    return Global<DefaultFont>().font;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) entry->second = Face::ToEms(_face->Load(code)->advance.x);
    return entry->second;
}

Font::Glyph Font::GetGlyph(char32_t code) {
    if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;
    const Glyph glyph = Paint(code);
    return _glyphs[code] = glyph;
}

Font::Glyph Font::Paint(char32_t code) {
    // A field made from the bitmap takes a quarter of the time of one made from the outline.
    FT_GlyphSlot slot = _face->Load(code);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const Vector2Int size(bitmap.width, bitmap.rows);
    if (size.x >= ATLAS_SIZE.x || size.y >= ATLAS_SIZE.y) return {};

    std::vector<std::uint8_t> bottomUp;
    for (int row = size.y; row-- > 0;) {
        const auto pixels = std::span(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width);
        bottomUp.insert(bottomUp.end(), pixels.begin(), pixels.end());
    }
    const Vector2Int corner = Reserve(size);
    _atlas->UpdateAlpha(corner.x, corner.y, size.x, size.y, std::move(bottomUp));

    const auto scaled = [&](Vector2Int min, Vector2 unit) {
        return Rect::FromCorners(Vector2(min) / unit, Vector2(min + size) / unit);
    };
    return {scaled({slot->bitmap_left, slot->bitmap_top - size.y}, Vector2(PIXELS_PER_EM)), scaled(corner, ATLAS_SIZE)};
}

Vector2Int Font::Reserve(Vector2Int size) {
    constexpr int GAP = 1;
    if (_cursor.x + size.x > ATLAS_SIZE.x) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0) + GAP};
    if (!_atlas || _cursor.y + size.y > ATLAS_SIZE.y) {
        _atlas = std::make_shared<Texture>(ATLAS_SIZE.x, ATLAS_SIZE.y, TextureOptions{.isAlphaOnly = true});
        _glyphs.clear();
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x + GAP, _cursor.y});
}

}  // namespace Engine
