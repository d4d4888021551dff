/*
 * Checks how SVG and PNG files become sprites and textures, how the atlas places pictures on its
 * pages, and when a raster made ahead replaces rasterising an SVG. RastersAheadOf names the
 * rasters that belong to a drawing's path and content; PackRaster and UnpackRaster write and read
 * them. Most tests write assets, load them through Resources::Load and compare pixels.
 * Screen::SetSize has to come before a load whose raster size depends on the screen.
 */
#include "engine/core/application.h"
#include "engine/core/digest.h"
#include "engine/render/picture_files.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using PictureTest = Testing::EngineFixture;

constexpr Color32 RED{255, 0, 0};
constexpr Color32 BLUE{0, 0, 255};

TEST_F(PictureTest, AnSvgGivesItsSizeBorderAndPixelsFromTheBottomUp) {
    WriteAsset("Panel.svg", R"(<svg stroke-width="3" width="40" height="20" viewBox="0 0 20 10"
        data-border="1 2 3 4"><rect width="20" height="5" fill="#f00"/></svg>)");
    const Asset<Sprite> sprite = Resources::Load<Sprite>("Panel");
    ASSERT_TRUE(sprite);
    // The size comes from width and height, not from the viewBox, which is half as large.
    EXPECT_EQ(sprite->Size(), Vector2(40, 20));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{1, 2, 3, 4}));
    // The rectangle fills the upper 5 of 10 units, so the upper 10 of 20 pixel rows. Rows count
    // from the bottom, which makes row 10 the lowest red one and row 9 the highest clear one.
    EXPECT_EQ(sprite->Picture()->Pixels().At(39, 10), RED);
    EXPECT_EQ(sprite->Picture()->Pixels().At(39, 9).a, 0);
}

TEST_F(PictureTest, ALargeDrawingIsRasterisedAsLargeAsTheScreenDrawsItAndKeepsItsLayout) {
    // A red lower half: the picture must still be the whole drawing, only with fewer pixels.
    const auto drawing = [](int width, int height) {
        const std::string w = std::to_string(width);
        const std::string h = std::to_string(height);
        // The rectangle starts at half the height and is as tall as the whole drawing, so it runs
        // past the lower edge and leaves no gap there when the height is odd.
        return "<svg width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"><rect y=\"" +
               std::to_string(height / 2) + "\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#f00\"/></svg>";
    };
    // The screen, the size that the drawing declares, and the size of the bitmap that should come
    // of it.
    struct Case {
        const char* name;
        Vector2Int screen;
        Vector2Int size;
        Vector2Int pixels;
    };
    // At 540 by 960 the scale is one half, so 1080 by 900 becomes 540 by 450, while the small
    // drawing keeps its full 384. On the wide screen 1100 * 0.5625 = 618.75 rounds to 619. The
    // largest screen does not enlarge a drawing beyond its own size.
    const Case cases[] = {
        {"HalfScreenLarge", {540, 960}, {1080, 900}, {540, 450}},
        {"HalfScreenSmall", {540, 960}, {384, 384}, {384, 384}},
        {"FullScreenLarge", {1080, 1920}, {1080, 900}, {1080, 900}},
        {"WideScreenLarge", {1920, 1080}, {1100, 330}, {619, 186}},  // 1080 / 1920 of it
        {"LargerScreenLarge", {2160, 3840}, {720, 800}, {720, 800}},
    };
    for (const Case& test : cases) {
        Screen::SetSize(test.screen);
        WriteAsset(std::string(test.name) + ".svg", drawing(test.size.x, test.size.y));
        const Asset<Sprite> sprite = Resources::Load<Sprite>(test.name);
        ASSERT_TRUE(sprite) << test.name;
        // The layout size stays the declared one even where the bitmap has fewer pixels.
        EXPECT_EQ(sprite->Size(), Vector2(test.size)) << test.name;
        const Bitmap& pixels = sprite->Picture()->Pixels();
        ASSERT_EQ(Vector2Int(pixels.Width(), pixels.Height()), test.pixels) << test.name;
        // Columns near both sides and in the middle show that the drawing was scaled and not
        // cropped. The rows keep two pixels away from the middle, where red and clear may blend.
        for (const int x : {1, pixels.Width() / 2, pixels.Width() - 2}) {
            EXPECT_EQ(pixels.At(x, 1), RED) << test.name;
            EXPECT_EQ(pixels.At(x, pixels.Height() / 2 - 2), RED) << test.name;
            EXPECT_EQ(pixels.At(x, pixels.Height() / 2 + 2).a, 0) << test.name;
        }
    }
    Screen::SetSize({540, 960});
}

TEST_F(PictureTest, APngKeepsEveryPixel) {
    // An alpha of 4 would expose a detour through premultiplied colour: 1 * 4 / 255 rounds to 0,
    // and the red value could not be recovered.
    Bitmap original(3, 2, {1, 2, 3, 4});
    // A single odd pixel in one corner makes a flipped or mirrored picture differ.
    original.At(2, 0) = RED;
    const std::vector<std::uint8_t> png = original.ToPng();
    WriteAsset("Dots.png", std::string(png.begin(), png.end()));

    const Asset<Texture> texture = Resources::Load<Texture>("Dots");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), original.Pixels()));
}

TEST_F(PictureTest, ABadFileIsNamedAndGivesNone) {
    // One cause for each: no size, a size far too large, two border numbers where four are needed,
    // and bytes that are no PNG.
    const std::pair<std::string, std::string> files[] = {
        {"Sizeless.svg", "<svg/>"},
        {"Huge.svg", R"(<svg width="1e9" height="1"/>)"},
        {"Border.svg", R"(<svg viewBox="0 0 4 4" data-border="1 2"/>)"},
        {"Fake.png", "hello"},
    };
    for (const auto& [file, content] : files) {
        WriteAsset(file, content);
        ExpectError(file);
        // Resources are loaded without their extension, so "Fake.png" is asked for as "Fake".
        EXPECT_FALSE(Resources::Load<Sprite>(file.substr(0, file.find('.')))) << file;
    }
}

TEST_F(PictureTest, TheAtlasKeepsPicturesApartAndOpensPagesAsItFills) {
    SpriteAtlas atlas;
    std::vector<Sprite::Region> regions;
    std::set<const Texture*> pages;
    for (int index = 0; index < 80; ++index) {
        // Sides vary with the index but stay below LARGEST_SIDE: the remainder is at most SIDES -
        // 1, which makes the width at most LARGEST_SIDE - 1.
        constexpr int SIDES = SpriteAtlas::LARGEST_SIDE - 40;
        // The red channel holds the picture's index, which tells later whose pixels are found at a
        // place.
        const Bitmap picture(40 + index * 37 % SIDES, 24 + index * 91 % SIDES,
                             {static_cast<std::uint8_t>(index), 0, 0});
        regions.push_back(atlas.Pack(picture).value());
        pages.insert(regions.back().texture.get());
    }
    // Looked at only once all are packed, so that a later picture laid over an earlier one is
    // noticed.
    for (int index = 0; index < 80; ++index) {
        const auto& [page, uv, shownParts, isOpaque] = regions[index];
        for (const Vector2 corner : {uv.Min(), uv.Max()}) {
            // The region is given in fractions of the page, and the page's size turns them back
            // into texels.
            const Vector2Int texel(corner * static_cast<float>(SpriteAtlas::PAGE_SIZE));
            EXPECT_EQ(page->Pixels().At(texel.x, texel.y).r, index);
        }
    }
    // More than one page shows that a new one is opened when needed; at most twelve shows that
    // pages are filled before that.
    EXPECT_THAT(pages.size(), testing::AllOf(testing::Gt(1u), testing::Le(12u)));
    // One texel over the limit on one side is enough to be refused, however small the other side
    // is.
    EXPECT_FALSE(atlas.Pack(Bitmap(SpriteAtlas::LARGEST_SIDE + 1, 1)));
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Built from iterators, so zero bytes inside a raster are kept and do not end the text.
std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST_F(PictureTest, ADrawingRasterisedAheadIsDecodedWhileItIsUnchangedAndOfTheSizeDrawn) {
    // The raster made ahead is blue where the drawing is red, so the pixels tell which was used.
    const auto drawing = [](int side) {
        const std::string s = std::to_string(side);
        return "<svg width=\"" + s + "\" height=\"" + s + "\"><rect width=\"" + s + "\" height=\"" + s +
               "\" fill=\"#f00\"/></svg>";
    };
    struct Case {
        const char* name;
        int side;
        Vector2Int screen;
        std::string (*file)(Vector2Int size);  ///< What is written as each raster made ahead; nothing if null.
        Color32 expected;
        bool isWarned;
    };
    const auto blue = [](Vector2Int size) { return TextOf(PackRaster(Bitmap(size.x, size.y, BLUE))); };
    // A side of 8 has one raster and a side of 600 has three. The 540 by 960 screen draws the
    // large one at 300 pixels and the phone at 600, and both find theirs. The odd screen needs a
    // size that none was made for, so the drawing itself is rasterised, without a warning.
    const Case cases[] = {
        {"Unchanged", 8, {540, 960}, blue, BLUE, false},
        {"Gone", 8, {540, 960}, nullptr, RED, false},
        {"Damaged",
         8,
         {540, 960},
         [](Vector2Int size) {
             const std::string file = TextOf(PackRaster(Bitmap(size.x, size.y, BLUE)));
             return file.substr(0, file.size() - 1);
         },
         RED,
         true},
        {"OfAnotherSize", 8, {540, 960}, [](Vector2Int) { return TextOf(PackRaster(Bitmap(4, 8, BLUE))); }, RED, true},
        {"LargeOnAWindow", 600, {540, 960}, blue, BLUE, false},
        {"LargeOnAPhone", 600, {1080, 2340}, blue, BLUE, false},
        {"LargeOnAnOddScreen", 600, {600, 1000}, blue, RED, false},
    };
    for (const Case& test : cases) {
        Screen::SetSize(test.screen);
        const std::string name = test.name;
        const std::string document = drawing(test.side);
        const std::vector<RasterAhead> rasters = RastersAheadOf(name, document);
        ASSERT_EQ(rasters.size(), test.side > 512 ? 3u : 1u) << name;
        for (const RasterAhead& raster : rasters) {
            if (test.file) WriteAsset(raster.path + std::string(RasterAhead::EXTENSION), test.file(raster.size));
        }
        WriteAsset(name + ".svg", document);
        // An edited drawing has another digest, and so no raster made ahead.
        WriteAsset(name + "Edited.svg", document + " ");

        for (const std::string& path : {name, name + "Edited"}) {
            const Asset<Sprite> sprite = Resources::Load<Sprite>(path);
            ASSERT_TRUE(sprite) << path;
            const Bitmap& pixels = sprite->Picture()->Pixels();
            // The edited copy must be red in each case, even where the unedited drawing uses its
            // blue raster.
            EXPECT_EQ(pixels.At(1, 1), path == name ? test.expected : RED) << path;
            // Only a side above 512 follows the screen, and never beyond its own size.
            const float scale = test.side > 512 ? std::min(Screen::LayoutScale(), 1.0f) : 1.0f;
            EXPECT_EQ(pixels.Width(), Math::RoundToInt(test.side * scale)) << path;
        }
        // The dot after the name keeps out lines about the edited copy, whose name goes on with
        // "Edited".
        EXPECT_EQ(CountLogLines("Rasters/" + name + "."), test.isWarned ? 1 : 0) << name;
    }
    Screen::SetSize({540, 960});
}

TEST(PictureFilesTest, ARasterMadeAheadRefusesEveryCutTurnedBitAndLyingSize) {
    Bitmap pixels(20, 10, RED);
    // Puts two differing, partly transparent pixels into each row, so the file holds more than one
    // plain colour.
    for (int x = 0; x < 20; ++x) pixels.At(x, x % 10) = {static_cast<std::uint8_t>(x), 7, 9, 200};
    const std::vector<std::uint8_t> file = PackRaster(pixels);
    EXPECT_TRUE(std::ranges::equal(UnpackRaster(file, {20, 10}).Pixels(), pixels.Pixels()));

    // Only a runtime_error counts as a refusal; any other exception escapes and fails the test.
    const auto isRefused = [](std::span<const std::uint8_t> bytes, Vector2Int size) {
        try {
            UnpackRaster(bytes, size);
            return false;
        } catch (const std::runtime_error&) {
            return true;
        }
    };
    // 10 by 20 has the same 200 pixels as 20 by 10, so comparing the number of pixels would not be
    // enough.
    EXPECT_TRUE(isRefused(file, {10, 20}));
    EXPECT_TRUE(isRefused(file, {20, 11}));
    for (std::size_t size = 0; size < file.size(); ++size) {
        EXPECT_TRUE(isRefused(std::span(file).first(size), {20, 10})) << size;
    }
    // Covers the whole file, the digest at its start included.
    for (std::size_t at = 0; at < file.size(); ++at) {
        std::vector<std::uint8_t> turned = file;
        turned[at] ^= 0x10;
        EXPECT_TRUE(isRefused(turned, {20, 10})) << at;
    }
    // Sound digests over bytes that lie: a size that is not the pixels', or more pixels than their size.
    const auto digested = [](std::vector<std::uint8_t> packed) {
        const std::string digest = Digest::Xxh128({reinterpret_cast<const char*>(packed.data()), packed.size()});
        packed.insert(packed.begin(), digest.begin(), digest.end());
        return packed;
    };
    std::vector<std::uint8_t> otherSize = PackPixels(pixels);
    // The first byte belongs to the width, which now says 8 instead of 20. Asking for 20 by 10
    // disagrees with it; asking for 8 by 10 agrees, and then the pixels are too many.
    otherSize[0] = 8;
    EXPECT_TRUE(isRefused(digested(otherSize), {20, 10}));
    EXPECT_TRUE(isRefused(digested(otherSize), {8, 10}));
    const std::vector<std::uint8_t> many = PackPixels(Bitmap(64, 64));
    std::vector<std::uint8_t> manyInOne = PackPixels(Bitmap(1, 1));
    // Keeps the 8 bytes that give the size, 1 by 1, and follows them with the pixel data of a 64
    // by 64 picture.
    manyInOne.resize(8);
    manyInOne.insert(manyInOne.end(), many.begin() + 8, many.end());
    EXPECT_TRUE(isRefused(digested(manyInOne), {1, 1}));
}

TEST_F(PictureTest, EveryDrawingOfTheGameWasRasterisedAheadAlikeAtEachSizeMade) {
    int ahead = 0;
    int large = 0;
    for (const std::string& path : Resources::List("", ".svg")) {
        static constexpr std::string_view SVG[] = {".svg"};
        const std::string document = Resources::Locate(path, SVG).value().ReadBytes();
        const std::vector<RasterAhead> rasters = RastersAheadOf(path, document);
        large += rasters.size() > 1;
        for (const RasterAhead& raster : rasters) {
            static constexpr std::string_view EXTENSIONS[] = {RasterAhead::EXTENSION};
            const std::optional<ResourceFile> file = Resources::Locate(raster.path, EXTENSIONS);
            // A drawing edited after its rasters were made has another digest, so it fails here as
            // missing and not below as different.
            ASSERT_TRUE(file) << raster.path << " was not made ahead";
            const Bitmap decoded = UnpackRaster(BytesOf(file->ReadBytes()), raster.size);
            // The comparison is exact, so a change to the rasteriser's output means that the
            // rasters have to be made again.
            const Bitmap rasterised = Bitmap::FromSvg(document, raster.size.x, raster.size.y);
            EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), rasterised.Pixels())) << raster.path;
            ++ahead;
        }
    }
    EXPECT_GT(ahead, 250);
    // An exact count: adding or removing a drawing that has more than one raster means changing
    // this number.
    EXPECT_EQ(large, 3);
}

}  // namespace
}  // namespace Engine
