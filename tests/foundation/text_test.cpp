/*
 * Checks the conversions between text and values: JSON rows, digests, Base64, small string helpers
 * and big numbers with unit letters. Most tests compare fixed inputs with exact outputs, including
 * inputs that must be refused with a default value and a log line instead of an exception. The
 * last test damages valid samples at random and feeds them to the parsers, which must not throw.
 */
#include "foundation/text/big_integer_util.h"
#include "foundation/text/record_json.h"
#include "foundation/text/string_extensions.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using Engine::BigInteger;
using Engine::Json;
using namespace StringExtensions;

enum class ETaste { Sweet = 1, Sour = 2 };
ENGINE_ENUM(ETaste, Sweet, Sour)

struct Row {
    // The initial values differ from zero, so a field that was reset can be told from one that was
    // left alone.
    bool flag = true;
    int count = 9;
    std::int64_t total = 9;
    float rate = 9;
    std::string name = "old";
    ETaste taste = ETaste::Sour;
    // Stays 9 even when its cell holds 1: DecodeTo leaves this double field as it is.
    double untouched = 9;

    ENGINE_FIELDS(Row, flag, count, total, rate, name, taste, untouched)
};

using TextTest = Testing::EngineFixture;

TEST_F(TextTest, DecodeToReadsEachCellByItsFieldsType) {
    const auto decode = [](std::string_view json) {
        Row row;
        DecodeTo(Json::Parse(json), row);
        return row;
    };
    // The type of the field decides, not that of the JSON value: 10.0 gives 0 in an int field,
    // while the 64-bit field takes its digits from a string.
    EXPECT_EQ(Obj2String(decode(R"({"flag": 0, "count": 10.0, "total": "12345678901", "rate": 1.5, "name": null,
                                    "taste": "Sweet", "untouched": 1})")),
              FullTypeName(typeid(Row)) +
                  "\nflag:True\ncount:0\ntotal:12345678901\nrate:1.5\nname:null\ntaste:Sweet\nuntouched:9\n");
    // An object without the cells resets the fields it decodes, so taste becomes 0, which no
    // member of ETaste has.
    EXPECT_EQ(EncodeToJsonClass(decode("{}")).ToString(Json::Style::Plain),
              R"({"flag":false,"count":0,"rate":0,"taste":0,"untouched":9})");
    // JSON that is not an object leaves the row as it was and logs one line.
    EXPECT_EQ(decode("[]").name, "old");
    EXPECT_EQ(CountLogLines("Not JsonClass!!!"), 1);

    // A number is taken even if no member has it, names are case-sensitive, and a list combines
    // its members: 1 | 2 = 3. One unknown name makes the whole cell 0.
    for (const auto& [cell, value] : {std::pair{"7", 7}, {"sweet", 0}, {"Sweet, Sour", 3}, {"Sweet,x", 0}, {"", 0}}) {
        EXPECT_EQ(static_cast<int>(ParseEnumCell<ETaste>(cell)), value) << cell;
    }
}

TEST_F(TextTest, DigestsUseUtf8AndBase64UsesUtf16) {
    EXPECT_EQ(Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // This digest is returned as Base64, the MD5 above as lowercase hex.
    EXPECT_EQ(ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // The bytes are little-endian UTF-16: 61 00 for the letter and F5 AC for U+ACF5.
    EXPECT_EQ(EncodeToBase64("a공"), "YQD1rA==");
    EXPECT_EQ(DecodeFromBase64("YQD1rA=="), "a공");
    // Three bytes make one whole unit and half of another; the half becomes the replacement
    // character.
    EXPECT_EQ(DecodeFromBase64("YQBi"), "a\uFFFD");
    EXPECT_THROW(DecodeFromBase64("not base64!"), std::invalid_argument);
}

TEST_F(TextTest, SmallChoresCountUtf16Units) {
    // A doubled underscore adds nothing, but a leading one is kept.
    EXPECT_EQ(ConvertClassString("user_data__key"), "UserDataKey");
    EXPECT_EQ(ConvertClassString("_abc"), "_Abc");
    EXPECT_EQ(Short("공룡알", 2), "공룡...");
    EXPECT_EQ(Short("공룡알", 3), "공룡알");
    // A character outside the basic plane takes two units and so yields two escapes.
    EXPECT_EQ(UTF8("a\t🦖"), R"(a\u0009\ud83e\udd96)");
    // An empty optional drops the character, so the a vanishes.
    EXPECT_EQ(
        ReplaceChar("a공b", [](char16_t c) { return c == u'a' ? std::nullopt : std::optional(c == u'공' ? u'x' : c); }),
        "xb");
    EXPECT_EQ(ToDateTime("2024-03-05 14:07:09"), Engine::DateTime::MinValue());
}

TEST_F(TextTest, UnitStringsKeepThreeDigits) {
    // One letter stands for three decimal places: Z is the 26th, hence 10^78, and AA follows with
    // 10^81.
    const std::pair<BigInteger, const char*> cases[] = {{999, "999"},
                                                        {1230, "1.23A"},
                                                        {12300, "12.3A"},
                                                        {123000, "123A"},
                                                        {BigInteger::Pow(10, 78), "1.00Z"},
                                                        {BigInteger::Pow(10, 81), "1.00AA"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(BigIntegerUtil::ToUnitString(number), text);
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), number) << text;
    }
    // Surplus digits are cut off, not rounded: 1.999 gives 1.99.
    EXPECT_EQ(BigIntegerUtil::ToUnitString(1999), "1.99A");
    EXPECT_EQ(BigIntegerUtil::ToUnitString(-999), "-.99A");
    EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(".125A"), 125);
}

TEST_F(TextTest, AnythingButAUnitStringIsZeroWithAWarning) {
    int warnings = 0;
    for (const char* text : {"1234", "A1", "1a", "-1A", "1 A", "1.5", "1Azzzzzz", "1A5", "1ZZZZZZZZZZZZZZZZ"}) {
        EXPECT_EQ(BigIntegerUtil::ParseFromUnitString(text), 0) << text;
        // The count is cumulative, so this also proves that one text logs exactly one warning.
        EXPECT_EQ(CountLogLines("Is Not Unit String!"), ++warnings) << text;
    }
}

TEST_F(TextTest, NoParserThrowsOnMangledText) {
    const std::string samples[] = {R"({"flag":true,"taste":"Sour","a":[1.5e3,{"b":"\ud83e\udd96"}]})",
                                   "12.3AB",
                                   "2031-03-01T09:00:05.0000120+09:00",
                                   "{0:#,##0.0#} {{ {0:N1}",
                                   "YQD1rA==",
                                   "1,2.5,공"};
    Engine::Log::SetFilter(Engine::ELogLevel::Error);
    // The fixed seed repeats the same edits in each run, so a failure can be reproduced.
    Engine::RandomStream random(1);
    for (int round = 0; round < 6000; ++round) {
        std::string text = samples[round % std::ssize(samples)];
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            // The position does not exceed the size, which keeps replace from throwing and size()
            // - at a valid index. At 0 that index reads the terminating null, even in an empty
            // text.
            const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
            const int byte = random.Range(0, 2) == 0 ? random.Range(0, 256) : text[text.size() - at];
            // Replaces up to two characters with up to two copies of the byte, so an edit may
            // insert, erase or overwrite.
            text.replace(at, random.Next() % 3, random.Next() % 3, static_cast<char>(byte));
        }
        Row row;
        EXPECT_NO_THROW({
            DecodeTo(Json::Parse(text), row);
            BigIntegerUtil::ParseFromUnitString(text);
            Engine::DateTime::TryParse(text);
            Engine::Text::Format(text, -1234.5f);
            Engine::Text::FromBase64(text);
            CollectionExtensions::ToFloatList(text);
        }) << UTF8(text);
        EXPECT_EQ(Unicode(Unicode(text)), Unicode(text));
    }
}

}  // namespace
}  // namespace Quillane
