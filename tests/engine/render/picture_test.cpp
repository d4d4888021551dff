#include "engine/core/application.h"
#include "engine/render/picture_files.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using PictureTest = Testing::EngineFixture;

constexpr Color32 RED{255, 0, 0};

TEST_F(PictureTest, AnSvgGivesItsSizeBorderAndPixelsFromTheBottomUp) {
    WriteAsset("Panel.svg", R"(<svg stroke-width="3" width="40" height="20" viewBox="0 0 20 10"
        data-border="1 2 3 4"><rect width="20" height="5" fill="#f00"/></svg>)");
    const Asset<Sprite> sprite = Resources::Load<Sprite>("Panel");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vector2(40, 20));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(sprite->Picture()->Pixels().At(39, 10), RED);
    EXPECT_EQ(sprite->Picture()->Pixels().At(39, 9).a, 0);
}

TEST_F(PictureTest, ALargeDrawingIsRasterisedAsLargeAsTheScreenDrawsItAndKeepsItsLayout) {
    // A red lower half: the picture must still be the whole drawing, only with fewer pixels.
    const auto drawing = [](int width, int height) {
        const std::string w = std::to_string(width);
        const std::string h = std::to_string(height);
        return "<svg width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\"><rect y=\"" +
               std::to_string(height / 2) + "\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#f00\"/></svg>";
    };
    struct Case {
        const char* name;
        Vector2Int screen;
        Vector2Int size;
        Vector2Int pixels;
    };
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
        EXPECT_EQ(sprite->Size(), Vector2(test.size)) << test.name;
        const Bitmap& pixels = sprite->Picture()->Pixels();
        ASSERT_EQ(Vector2Int(pixels.Width(), pixels.Height()), test.pixels) << test.name;
        for (const int x : {1, pixels.Width() / 2, pixels.Width() - 2}) {
            EXPECT_EQ(pixels.At(x, 1), RED) << test.name;
            EXPECT_EQ(pixels.At(x, pixels.Height() / 2 - 2), RED) << test.name;
            EXPECT_EQ(pixels.At(x, pixels.Height() / 2 + 2).a, 0) << test.name;
        }
    }
    Screen::SetSize({540, 960});
}

TEST_F(PictureTest, APngKeepsEveryPixel) {
    Bitmap original(3, 2, {1, 2, 3, 4});
    original.At(2, 0) = RED;
    const std::vector<std::uint8_t> png = original.ToPng();
    WriteAsset("Dots.png", std::string(png.begin(), png.end()));

    const Asset<Texture> texture = Resources::Load<Texture>("Dots");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), original.Pixels()));
}

TEST_F(PictureTest, ABadFileIsNamedAndGivesNone) {
    const std::pair<std::string, std::string> files[] = {
        {"Sizeless.svg", "<svg/>"},
        {"Huge.svg", R"(<svg width="1e9" height="1"/>)"},
        {"Border.svg", R"(<svg viewBox="0 0 4 4" data-border="1 2"/>)"},
        {"Fake.png", "hello"},
    };
    for (const auto& [file, content] : files) {
        WriteAsset(file, content);
        ExpectError(file);
        EXPECT_FALSE(Resources::Load<Sprite>(file.substr(0, file.find('.')))) << file;
    }
}

TEST_F(PictureTest, TheAtlasKeepsPicturesApartAndOpensPagesAsItFills) {
    SpriteAtlas atlas;
    std::vector<Sprite::Region> regions;
    std::set<const Texture*> pages;
    for (int index = 0; index < 80; ++index) {
        constexpr int SIDES = SpriteAtlas::LARGEST_SIDE - 40;
        const Bitmap picture(40 + index * 37 % SIDES, 24 + index * 91 % SIDES,
                             {static_cast<std::uint8_t>(index), 0, 0});
        regions.push_back(atlas.Pack(picture).value());
        pages.insert(regions.back().texture.get());
    }
    for (int index = 0; index < 80; ++index) {
        const auto& [page, uv, shownParts, isOpaque] = regions[index];
        for (const Vector2 corner : {uv.Min(), uv.Max()}) {
            const Vector2Int texel(corner * static_cast<float>(SpriteAtlas::PAGE_SIZE));
            EXPECT_EQ(page->Pixels().At(texel.x, texel.y).r, index);
        }
    }
    EXPECT_THAT(pages.size(), testing::AllOf(testing::Gt(1u), testing::Le(12u)));
    EXPECT_FALSE(atlas.Pack(Bitmap(SpriteAtlas::LARGEST_SIDE + 1, 1)));
}

TEST_F(PictureTest, ADrawingRasterisedAheadIsDecodedWhileItIsUnchanged) {
    // The raster made ahead is blue where the drawing is red, so the pixels tell which was used.
    constexpr Color32 BLUE{0, 0, 255};
    const auto drawing = [](int side) {
        const std::string s = std::to_string(side);
        return "<svg width=\"" + s + "\" height=\"" + s + "\"><rect width=\"" + s + "\" height=\"" + s +
               "\" fill=\"#f00\"/></svg>";
    };
    const auto rasterAhead = [&](const std::string& path, const std::string& document, std::string_view bytes) {
        const std::optional<RasterAhead> raster = RasterAheadOf(path, document);
        if (raster) WriteAsset(raster->path + ".png", bytes);
        return raster.has_value();
    };
    const std::vector<std::uint8_t> blue = Bitmap(8, 8, BLUE).ToPng();
    const std::string bluePng(blue.begin(), blue.end());
    const std::vector<std::uint8_t> narrow = Bitmap(4, 8, BLUE).ToPng();
    const std::string narrowPng(narrow.begin(), narrow.end());

    struct Case {
        const char* name;
        bool isAhead;
        Color32 expected;
    };
    const Case cases[] = {{"Unchanged", true, BLUE},
                          {"Edited", false, RED},
                          {"Damaged", false, RED},
                          {"OfAnotherSize", false, RED},
                          {"Large", false, RED}};
    for (const Case& test : cases) {
        const std::string name = test.name;
        const int side = name == "Large" ? 600 : 8;
        const std::string document = drawing(side);
        if (name == "Unchanged") ASSERT_TRUE(rasterAhead(name, document, bluePng));
        if (name == "Edited") ASSERT_TRUE(rasterAhead(name, drawing(side) + " ", bluePng));
        if (name == "Damaged") ASSERT_TRUE(rasterAhead(name, document, bluePng.substr(0, 40)));
        if (name == "OfAnotherSize") ASSERT_TRUE(rasterAhead(name, document, narrowPng));
        if (name == "Large") EXPECT_FALSE(rasterAhead(name, document, bluePng));
        WriteAsset(name + ".svg", document);

        const Asset<Sprite> sprite = Resources::Load<Sprite>(name);
        ASSERT_TRUE(sprite) << name;
        const Bitmap& pixels = sprite->Picture()->Pixels();
        EXPECT_EQ(pixels.At(1, 1), test.expected) << name;
        if (side == 8) EXPECT_EQ(pixels.Width(), side) << name;
    }
}

TEST_F(PictureTest, EveryDrawingOfTheGameRasterisedAtItsOwnSizeWasRasterisedAheadAlike) {
    int ahead = 0;
    for (const std::string& path : Resources::List("", ".svg")) {
        static constexpr std::string_view SVG[] = {".svg"};
        const std::string document = Resources::Locate(path, SVG).value().ReadBytes();
        const std::optional<RasterAhead> raster = RasterAheadOf(path, document);
        if (!raster) continue;
        static constexpr std::string_view PNG[] = {".png"};
        const std::optional<ResourceFile> file = Resources::Locate(raster->path, PNG);
        ASSERT_TRUE(file) << path << " has no raster made ahead";
        const std::string bytes = file->ReadBytes();
        const Bitmap decoded = Bitmap::FromPng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        const Bitmap rasterised = Bitmap::FromSvg(document, raster->size.x, raster->size.y);
        ASSERT_EQ(decoded.Width(), rasterised.Width()) << path;
        ASSERT_EQ(decoded.Height(), rasterised.Height()) << path;
        EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), rasterised.Pixels())) << path;
        ++ahead;
    }
    EXPECT_GT(ahead, 100);
}

}  // namespace
}  // namespace Engine
