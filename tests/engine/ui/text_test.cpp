/*
 * Exercises rich-text parsing, label layout and the font's glyph store. The parser tests call
 * ParseRichText directly, while the others spawn a screen from a description, fetch its Label and
 * read back the layout, the preferred size or the draw list. Font::Default() is shared by labels
 * and tests, so glyphs asked for in one place can fill the atlas that another draws from.
 */
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using TextTest = Testing::UIFixture;

std::u32string CodesOf(const std::vector<StyledCharacter>& characters) {
    std::u32string codes;
    for (const StyledCharacter& character : characters) codes += character.code;
    return codes;
}

/// The drawn characters, with "|" where a line ends.
std::string LinesOf(const Label& label) {
    // Starting from 0, the first character usually counts as a change of line too, hence the test
    // for empty lines. A blank line places no character, so "a\n\na" gives "a|a" with a single
    // bar. The cast to char keeps this to ASCII texts.
    std::string lines;
    float baseline = 0;
    for (const auto& placed : label.GetLayout().characters) {
        if (std::exchange(baseline, placed.pen.y) != placed.pen.y && !lines.empty()) lines += '|';
        lines += static_cast<char>(placed.character.code);
    }
    return lines;
}

TEST(RichText, TagsNestAndRestoreWhatWasOutside) {
    const auto text = ParseRichText("a<color=yellow><size=34>b<color=#ff000080>공</color></size>c</color>d", 20);
    ASSERT_EQ(CodesOf(text), U"ab공cd");
    EXPECT_FALSE(text[0].color || text[4].color);
    EXPECT_EQ(text[1].color, (Color{1, 1, 0, 1}));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(text[2].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(text[3].color, text[1].color);
    EXPECT_EQ(text[2].size, 34);
    EXPECT_EQ(text[3].size, 20);
    // Sizes are taken against the base of 20: 50% gives 10, and a signed -4 is an offset that
    // gives 16.
    EXPECT_EQ(ParseRichText("<size=50%>a", 20)[0].size, 10);
    EXPECT_EQ(ParseRichText("<size=-4>a", 20)[0].size, 16);
}

TEST(RichText, WhatIsNotMarkupIsShownAsWritten) {
    // These texts are plain ASCII, so one character per byte means that nothing was swallowed as a
    // tag.
    for (const std::string text : {"1 < 2 > 0", "<", "<>", "<color=nope>", "<color=#12345>", "<size=>", "<size=nan>"}) {
        EXPECT_EQ(ParseRichText(text, 20).size(), text.size()) << text;
    }
    // A closing tag with nothing open vanishes, and a "<" straight before a real tag is shown.
    EXPECT_EQ(CodesOf(ParseRichText("</size>a<<size=3>b", 20)), U"a<b");
}

TEST_F(TextTest, WrapsAtSpacesAndHyphensAndSplitsOnlyWhatCannotFit) {
    SpawnScreen("{name: Label, rect: {size: 100}, components: {Text: {text: aaaa aaaa, wrap: true}}}");
    auto& label = At<Label>("Label");
    // The box is exactly as wide as eight letters and a space, so the first case just fits and
    // nine letters do not.
    label.GetRectTransform().SetSize({label.PreferredWidth(), 10});

    const std::pair<const char*, const char*> CASES[] = {
        {"aaaa aaaa", "aaaaaaaa"},        {"aaaa aaaaa", "aaaa|aaaaa"},  {"aaaa-aaaaaa", "aaaa-|aaaaaa"},
        {"aaaaaa -1000", "aaaaaa|-1000"}, {"aaaaaaaaaa", "aaaaaaaa|aa"}, {"a\n\na", "a|a"},
    };
    for (const auto& [text, lines] : CASES) {
        label.SetText(text);
        EXPECT_EQ(LinesOf(label), lines) << text;
    }
    // The label still holds the last case. Its blank middle line counts towards the height, making
    // three lines at size 40.
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 3 * 40 * Font::LINE_HEIGHT);
}

TEST_F(TextTest, PreferredSizeIsValidRightAfterAWriteEvenWhileInactive) {
    SpawnScreen("{name: Label, active: false, components: {Text: {text: '10'}}}");
    auto& label = At<Label>("Label");
    const float width = label.PreferredWidth();
    label.SetText("10<size=80>10</size>");
    // The second "10" has twice the size of the first, so the widths add up to 1 + 2.
    EXPECT_NEAR(label.PreferredWidth(), 3 * width, 0.01f);
    label.SetText("");
    EXPECT_EQ(label.PreferredWidth(), 0);
}

TEST_F(TextTest, ShrinksJustEnoughToFitAndGrowsBack) {
    SpawnScreen("{name: Label, rect: {size: [200, 60]}, components: {Text: {text: Tyrannosaurus, fit: true}}}");
    auto& label = At<Label>("Label");
    // The lower bound catches a text shrunk further than the 200 wide box asks for; the upper one
    // leaves room for rounding.
    EXPECT_THAT(label.GetLayout().size.x, testing::AllOf(testing::Gt(195), testing::Le(200.1)));
    EXPECT_GT(label.PreferredWidth(), 250);
    label.GetRectTransform().SetSize({label.PreferredWidth(), 60});
    EXPECT_EQ(label.GetLayout().characters[0].character.size, 40);
}

TEST_F(TextTest, TextDrawnBeforeTheAtlasFilledUpKeepsItsGlyphs) {
    SpawnScreen("{name: Old, components: {Text: {text: Old}}}, {name: New, components: {Text: {}}}");
    const auto firstAtlas = DrawOverlay().Batches().at(0).state.texture;
    // Asks for new glyphs until the font moves on to another atlas.
    for (char32_t code = U'가'; Font::Default().Atlas() == firstAtlas; ++code) Font::Default().GetGlyph(code);

    At<Label>("New").SetText("Old");
    const DrawList list = DrawOverlay();
    // Both labels show the same word, but from different textures, so they cannot share a batch.
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[0].state.texture, firstAtlas);
    EXPECT_EQ(list.Batches()[1].state.texture, Font::Default().Atlas());
}

TEST_F(TextTest, AFontTakesTheFieldsMadeAheadForItsFileAndMakesThemAnewWhenTheyDoNotFit) {
    const std::string made = Font(Font::DEFAULT_FILE).MakeFields(U"Ag");
    // The file is written first and a fresh Font made for each call, so the bounds come from these
    // fields and not from an earlier call's.
    const auto glyphFrom = [&](const std::string& fields) {
        WriteAsset("Fonts/NanumSquareRoundB.fields", fields);
        return Font(Font::DEFAULT_FILE).GetGlyph(U'A').bounds;
    };
    const Rect asMade = glyphFrom(made);
    ASSERT_GT(asMade.width, 0.1f);

    // Read as written: the left edge of the first field, moved by a whole em, moves the glyph by as much.
    // The edge follows the mark, the font's two numbers, and the code, width and height of 'A', in 4 little-endian
    // bytes each.
    std::string moved = made;
    constexpr std::size_t FIRST_LEFT_EDGE = 14 + 4 * 2 + 4 * 3;
    std::uint32_t edge = 0;
    // Going through an unsigned byte keeps a byte of 0x80 or more from being sign-extended over
    // the others.
    for (int i = 0; i < 4; ++i) edge |= std::uint32_t{static_cast<std::uint8_t>(moved[FIRST_LEFT_EDGE + i])} << (8 * i);
    // 64 steps make one em. Unsigned addition suits a negative edge as well: 0xFFFFFFFD, or -3,
    // becomes 61.
    edge += 64;
    for (int i = 0; i < 4; ++i) moved[FIRST_LEFT_EDGE + i] = static_cast<char>((edge >> (8 * i)) & 0xff);
    EXPECT_FLOAT_EQ(glyphFrom(moved).x, asMade.x + 1);

    struct Unfit {
        const char* what;
        std::string fields;
        const char* warning;
    };
    std::string otherFont = made;
    // Byte 14 is the first after the mark, so this changes one of the font's own numbers and
    // leaves the length and the mark intact.
    otherFont[14] = static_cast<char>(otherFont[14] ^ 1);
    for (const Unfit& unfit : {Unfit{"cut short", made.substr(0, made.size() - 1), "are damaged"},
                               Unfit{"another font's", otherFont, "belong to another font"}}) {
        const int warnings = CountLogLines(unfit.warning);
        EXPECT_EQ(glyphFrom(unfit.fields), asMade) << unfit.what;
        EXPECT_EQ(CountLogLines(unfit.warning), warnings + 1) << unfit.what;
    }
}

}  // namespace
