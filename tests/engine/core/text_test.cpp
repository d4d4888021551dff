/*
 * Covers the way between values and text in both directions: formatting, parsing, UTF-16 and
 * Base64, and big integers beside them. Formatting puts up with bad placeholders by leaving them
 * in the output. Parsing is strict and gives no value unless the whole text fits the type.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/big_integer.h"

namespace Engine {
namespace {

enum class EFruit { Fig = 1 };
ENGINE_ENUM(EFruit, Fig)

TEST(Text, WritesValuesInEachFormat) {
    // Halves round away from zero on the decimal digits: 2.675 gives 2.68 although the nearest
    // double lies just below it. A negative number that rounds to nothing loses its sign, and an
    // enum value without a name prints as its number.
    const struct {
        Text::Argument value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1.0f / 3, "", "0.3333333"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {-0.000015f, "", "-1.5E-05"},
        {-0.0f, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {std::numeric_limits<float>::quiet_NaN(), "0", "NaN"},
        {7, "D3", "007"},
        {-1234, "D3", "-1234"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {1234.56f, "N1", "1,234.6"},
        {999.96f, "N1", "1,000.0"},
        {5, "00", "05"},
        {2.5f, "0", "3"},
        {2.675, "0.00", "2.68"},
        {0.005, "0.00", "0.01"},
        {-0.0004, "0.00", "0.00"},
        {1.5f, "0.##", "1.5"},
        {100, "0.##", "100"},
        {true, "", "True"},
        {EFruit::Fig, "", "Fig"},
        {static_cast<EFruit>(9), "", "9"},
    };
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(Text::ToString(value, format), text);
    }
}

TEST(Text, FormatFillsPlaceholdersAndLeavesFaultyOnes) {
    EXPECT_EQ(Text::Format("{1}:{0:00} {{{1}}}", 5, "a"), "a:05 {a}");
    // With one argument, index 2 is out of range and stays as written. The huge D width is ignored
    // rather than padded out, so that placeholder gives a plain 1.
    EXPECT_EQ(Text::Format("{2} {x} {-1} { {0} {0:D999999} {", 1), "{2} {x} {-1} { 1 1 {");
}

TEST(Text, ParsesOnlyWholeTextsInRange) {
    EXPECT_EQ(Text::TryParse<int>(" +42\n"), 42);
    // The last text is one past the largest int. Blanks around a number are accepted, but not
    // within it.
    for (const char* text : {"", "+", "+-1", "4.2", "1e3", "0x10", "1 2", "2147483648"}) {
        EXPECT_FALSE(Text::TryParse<int>(text)) << text;
    }
    EXPECT_FALSE(Text::TryParse<std::uint32_t>("-1"));
    EXPECT_EQ(Text::TryParse<float>("1e3"), 1000.0f);
    EXPECT_EQ(Text::TryParse<float>("-.5"), -0.5f);
    for (const char* text : {"1,5", "0x1p3", "nan", "inf", "1e39"}) {
        EXPECT_FALSE(Text::TryParse<float>(text)) << text;
    }
    EXPECT_EQ(Text::TryParse<bool>(" TRUE "), true);
    EXPECT_FALSE(Text::TryParse<bool>("1"));
}

TEST(Text, ConvertsUtf16AndReplacesWhatIsMalformed) {
    EXPECT_EQ(Text::ToUtf16("aé공🦖"), u"aé공🦖");
    EXPECT_EQ(Text::FromUtf16(u"aé공🦖"), "aé공🦖");
    // Each malformed run becomes a single U+FFFD: an overlong form, an encoded surrogate, a stray
    // byte, and a sequence cut off by the end of the text.
    EXPECT_EQ(Text::ToUtf16("\xC0\x80|\xED\xA0\x80|\xFF|\xEA\xB3"), u"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xD83E, u'a'}), "\uFFFDa");
}

TEST(Text, Base64RoundTripsAndRefusesMalformedText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(Text::ToBase64(bytes), text);
        EXPECT_EQ(Text::FromBase64(text), bytes);
    }
    // These lack padding, have too much of it, go on after it, or hold a character outside the
    // alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z!=="}) {
        EXPECT_FALSE(Text::FromBase64(text)) << text;
    }
}

TEST(BigInteger, ReadsDecimalOnlyAndGrowsPastSixtyFourBits) {
    // A leading zero does not switch to octal.
    EXPECT_EQ(BigInteger::TryParse("-010"), BigInteger(-10));
    EXPECT_FALSE(BigInteger::TryParse("0x10"));
    EXPECT_EQ((BigInteger::Pow(10, 20) * 3 - 1).ToString(), "299999999999999999999");
    EXPECT_LT(BigInteger(-5), BigInteger::Pow(2, 70));
}

}  // namespace
}  // namespace Engine
