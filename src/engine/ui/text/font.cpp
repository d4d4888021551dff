/*
 * Turns characters into distance fields packed in one alpha texture, and remembers where each
 * lies. GetGlyph answers from its cache or has Paint fetch a field, preferably one made ahead in a
 * file, otherwise one rendered through FreeType. Paint then reserves a place in the atlas and
 * uploads the field. A full atlas is replaced by an empty one and the cached glyphs are dropped,
 * so a glyph's place holds only for the atlas it was painted into. MakeFields writes the format
 * that ReadFields checks and indexes.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr int PIXELS_PER_EM = 64;
constexpr Vector2Int ATLAS_SIZE{2048, 1024};
constexpr std::string_view FIELDS_EXTENSIONS[] = {".fields"};
/// Opens a `.fields` file, with the version of its layout in the last byte.
constexpr std::string_view FIELDS_MARK = "Glyph fields 1";

struct DefaultFont {
    Font font{Font::DEFAULT_FILE};
};

/// Numbers in a `.fields` file are little-endian, of 4 bytes, signed or not.
void Put(std::string& bytes, std::uint32_t value) {
    // Lowest byte first: 0x0102 is written as 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

/// Reads a `.fields` file from the front, and fails for good once anything is missing.
class FieldsReader {
public:
    // Keeps a view, so the bytes must outlive the reader.
    explicit FieldsReader(std::string_view bytes) : _bytes(bytes) {}

    bool Failed() const { return _failed; }
    bool AtEnd() const { return _bytes.empty(); }
    std::size_t Position() const { return _position; }

    // Gives all of the bytes asked for or none. After a failure further calls return nothing, so
    // callers can read several values and check Failed once.
    std::string_view Take(std::size_t count) {
        if (_failed || _bytes.size() < count) {
            _failed = true;
            return {};
        }
        const std::string_view taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        _position += count;
        return taken;
    }
    std::uint32_t TakeNumber() {
        std::uint32_t value = 0;
        const std::string_view taken = Take(4);
        // A number cut short comes out as 0. The cast to an unsigned byte keeps values above 127
        // from being sign-extended over the higher bytes.
        for (std::size_t i = 0; i < taken.size(); ++i)
            value |= std::uint32_t{static_cast<std::uint8_t>(taken[i])} << (8 * i);
        return value;
    }

private:
    std::string_view _bytes;
    std::size_t _position = 0;
    bool _failed = false;
};

}  // namespace

/// The FreeType side of a font.
class Font::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before the face is opened, so that the throw below still frees the library.
        _library.reset(library);
        if (!library || FT_New_Face(library, file.c_str(), 0, &_face) != 0 ||
            FT_Set_Pixel_Sizes(_face, 0, PIXELS_PER_EM) != 0) {
            throw std::runtime_error(file.string() + ": cannot be read as a font");
        }
        // The reach of the field in pixels, set on the module that makes fields from bitmaps; it
        // has to be in place before the first field is rendered.
        const auto spread = static_cast<FT_Int>(FIELD_REACH * PIXELS_PER_EM);
        FT_Property_Set(library, "bsdf", "spread", &spread);
    }

    FT_GlyphSlot Slot() const { return _face->glyph; }

    /// A character that the font lacks is loaded as a question mark. Valid until the next call.
    FT_GlyphSlot Load(char32_t code) {
        // FreeType answers 0 for a character the font lacks.
        const FT_UInt index = FT_Get_Char_Index(_face, code);
        FT_Load_Glyph(_face, index != 0 ? index : FT_Get_Char_Index(_face, U'?'),
                      FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
        return _face->glyph;
    }

    /// Valid until the next call; empty for a blank.
    const FT_Bitmap* PaintField(char32_t code) {
        // A field made from the bitmap takes a quarter of the time of one made from the outline.
        FT_GlyphSlot slot = Load(code);
        // The first call paints the plain bitmap and the second turns that into the field. A blank
        // has no rows and stops between the two.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.rows == 0 ||
            FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
            return nullptr;
        }
        return &slot->bitmap;
    }

    /// What a field made ahead must have been made from, to be the same as one made now.
    std::uint32_t Signature() const {
        // Changing the pixel size or the reach changes this number too, so that files made with
        // the old settings are refused.
        return static_cast<std::uint32_t>(_face->num_glyphs) ^ (static_cast<std::uint32_t>(_face->units_per_EM) << 16) ^
               static_cast<std::uint32_t>(PIXELS_PER_EM * 1000 + static_cast<int>(FIELD_REACH * PIXELS_PER_EM));
    }

    // FreeType counts in 64ths of a pixel, and an em has 64 pixels: 2048 / 4096 is half an em.
    static float ToEms(FT_Pos sixtyFourths) { return static_cast<float>(sixtyFourths) / (64 * PIXELS_PER_EM); }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, &FT_Done_FreeType};
    FT_Face _face = nullptr;  ///< Owned by the library.
};

Font::Font(const std::filesystem::path& file) : _file(file), _face(std::make_unique<Face>(file)) {
    // Centres capitals in the line: with a line height of 1.2 and an H 0.7 high, the ascent is
    // 0.95, which leaves 0.25 above the H and 0.25 below the baseline.
    _ascent = (LINE_HEIGHT + Face::ToEms(_face->Load(U'H')->metrics.horiBearingY)) / 2;
}

Font::~Font() = default;

Asset<Font> Font::Load(const ResourceFile& file) {
    return std::make_shared<Font>(file.file);
}

Font& Font::Default() {
    return Global<DefaultFont>().font;
}

// Cached apart from the glyphs, so measuring text paints no field and the widths outlast a change
// of atlas.
float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew) entry->second = Face::ToEms(_face->Load(code)->advance.x);
    return entry->second;
}

Font::Glyph Font::GetGlyph(char32_t code) {
    if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;
    // Painted before the entry is made, since Reserve may clear the map on the way. Empty glyphs
    // are stored as well, so a blank is not tried again at each use.
    const Glyph glyph = Paint(code);
    return _glyphs[code] = glyph;
}

std::optional<Font::Field> Font::MakeField(char32_t code) {
    const FT_Bitmap* bitmap = _face->PaintField(code);
    if (!bitmap) return std::nullopt;
    Field field{.size = Vector2Int(bitmap->width, bitmap->rows)};
    const FT_GlyphSlot slot = _face->Slot();
    // FreeType gives the top edge, while the corner is the lower left: a top of 50 with 60 rows
    // puts it at -10.
    field.corner = {slot->bitmap_left, slot->bitmap_top - field.size.y};
    // Copies the rows in reverse, so that the lowest comes first when the pitch is positive. Only
    // the width is taken from each row, without its padding.
    for (int row = field.size.y; row-- > 0;) {
        const auto pixels = std::span(bitmap->buffer + static_cast<std::ptrdiff_t>(row) * bitmap->pitch, bitmap->width);
        field.values.insert(field.values.end(), pixels.begin(), pixels.end());
    }
    return field;
}

Font::Glyph Font::Paint(char32_t code) {
    std::optional<Field> field = TakeMadeAhead(code);
    if (!field) field = MakeField(code);
    if (!field) return {};
    const Vector2Int size = field->size;
    // Reserve relies on this: what passes here fits into an empty atlas.
    if (size.x >= ATLAS_SIZE.x || size.y >= ATLAS_SIZE.y) return {};

    // Has to come before the upload, as it may put a new texture in _atlas.
    const Vector2Int corner = Reserve(size);
    _atlas->UpdateAlpha(corner.x, corner.y, size.x, size.y, std::move(field->values));

    const auto scaled = [&](Vector2Int min, Vector2 unit) {
        return Rect::FromCorners(Vector2(min) / unit, Vector2(min + size) / unit);
    };
    // First the rectangle in ems, then its place as a share of the atlas: 32 pixels are 0.5 em,
    // and column 512 of 2048 is 0.25.
    return {scaled(field->corner, Vector2(PIXELS_PER_EM)), scaled(corner, ATLAS_SIZE)};
}

std::optional<Font::Field> Font::TakeMadeAhead(char32_t code) {
    if (!_madeAhead) {
        // Filled with an empty map first, so a file that is absent or refused is looked for only
        // once.
        _madeAhead.emplace();
        const std::optional<ResourceFile> file = Resources::Locate("Fonts/" + _file.stem().string(), FIELDS_EXTENSIONS);
        if (file) ReadFields(file->file, file->ReadBytes());
    }
    const auto found = _madeAhead->find(code);
    if (found == _madeAhead->end()) return std::nullopt;
    // Only the places are kept: a field is read again when the atlas that held it has gone.
    Field field = found->second.shape;
    field.values.resize(static_cast<std::size_t>(field.size.x) * field.size.y);
    std::ifstream stream(_madeAheadFile, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(found->second.offset));
    // A failed or short read gives no field, and Paint makes one instead.
    if (!stream.read(reinterpret_cast<char*>(field.values.data()), static_cast<std::streamsize>(field.values.size()))) {
        return std::nullopt;
    }
    return field;
}

std::string Font::MakeFields(std::u32string_view codes) {
    std::string bytes(FIELDS_MARK);
    Put(bytes, _face->Signature());
    Put(bytes, static_cast<std::uint32_t>(std::filesystem::file_size(_file)));
    for (const char32_t code : codes) {
        const std::optional<Field> field = MakeField(code);
        // Blanks are left out; when asked for, they go through MakeField again and come out empty.
        if (!field) continue;
        // ReadFields takes the numbers in this same order. A negative corner survives the trip
        // through unsigned and back.
        for (const int number :
             {static_cast<int>(code), field->size.x, field->size.y, field->corner.x, field->corner.y})
            Put(bytes, static_cast<std::uint32_t>(number));
        bytes.append(field->values.begin(), field->values.end());
    }
    return bytes;
}

void Font::ReadFields(const std::filesystem::path& file, std::string_view bytes) {
    FieldsReader reader(bytes);
    // The operands are read from left to right, so their order is the order in the file. The size
    // of the font file tells apart fonts whose signatures agree.
    const bool isThisFont = reader.Take(FIELDS_MARK.size()) == FIELDS_MARK &&
                            reader.TakeNumber() == _face->Signature() &&
                            reader.TakeNumber() == static_cast<std::uint32_t>(std::filesystem::file_size(_file));
    if (!isThisFont) {
        Log::Warning("The glyph fields made ahead for " + _file.filename().string() +
                     " belong to another font; they are made anew");
        return;
    }
    constexpr int LARGEST_SIDE = 1024;
    // Gathered aside and handed over only once the whole file has been read, so a damaged file
    // contributes nothing.
    std::unordered_map<char32_t, MadeAhead> fields;
    while (!reader.AtEnd() && !reader.Failed()) {
        const auto code = static_cast<char32_t>(reader.TakeNumber());
        MadeAhead field;
        field.shape.size.x = static_cast<int>(reader.TakeNumber());
        field.shape.size.y = static_cast<int>(reader.TakeNumber());
        field.shape.corner.x = static_cast<int>(reader.TakeNumber());
        field.shape.corner.y = static_cast<int>(reader.TakeNumber());
        const Vector2Int size = field.shape.size;
        // Checked before the sides are multiplied, which keeps the product at 1024 * 1024 or less.
        if (size.x <= 0 || size.y <= 0 || size.x > LARGEST_SIDE || size.y > LARGEST_SIDE) break;
        // Taken after the five numbers, where the pixels begin; TakeMadeAhead seeks to it.
        field.offset = reader.Position();
        reader.Take(static_cast<std::size_t>(size.x) * size.y);
        if (!reader.Failed()) fields.emplace(code, field);
    }
    if (reader.Failed() || !reader.AtEnd()) {
        Log::Warning("The glyph fields made ahead for " + _file.filename().string() +
                     " are damaged; they are made anew");
        return;
    }
    *_madeAhead = std::move(fields);
    _madeAheadFile = file;
}

// Fills the atlas in rows from left to right, each as high as its tallest field, and returns the
// corner of the place taken.
Vector2Int Font::Reserve(Vector2Int size) {
    constexpr int GAP = 1;
    // From x = 2000 a field 60 wide would end at 2060, past 2048, so it starts a new row below the
    // tallest field of this one. The gap keeps filtered reads from touching a neighbour.
    if (_cursor.x + size.x > ATLAS_SIZE.x) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0) + GAP};
    if (!_atlas || _cursor.y + size.y > ATLAS_SIZE.y) {
        _atlas = std::make_shared<Texture>(ATLAS_SIZE.x, ATLAS_SIZE.y, TextureOptions{.isAlphaOnly = true});
        // These places belong to the texture just replaced, so each glyph is painted again when
        // next asked for.
        _glyphs.clear();
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x + GAP, _cursor.y});
}

}  // namespace Engine
