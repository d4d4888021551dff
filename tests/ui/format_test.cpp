/*
 * Pins the exact text that numbers, durations and coin amounts are turned into, by calling the
 * formatters directly without a running game; tables pair an input with the string expected.
 */
#include <gmock/gmock.h>

#include <limits>

#include "ui/counters/coin_hud.h"
#include "ui/format/float_extension.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {
namespace {

TEST(FormatTest, WholeNumbersAreCutToTwoDecimalsAndAUnit) {
    // Digits past the second decimal are dropped, so 1999 reads 1.99k and not 2.00k; below 1000
    // and below zero the number stays whole, without a unit.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00k"},
        {1005, "1.00k"},
        {1999, "1.99k"},
        {999'999, "999.99k"},
        {1'500'000, "1.50m"},
        {19'999'999, "20.00m"},
        {std::numeric_limits<int>::max(), "2.14b"},
        {-123'456'789, "-123456789"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(IntExtension::ToStringWithUnit(number), text);
}

TEST(FormatTest, AFractionDoesNotShiftTheDecimals) {
    // 1005.3 is 1.0053 thousand, which rounding would make 1.01k.
    const std::pair<float, const char*> cases[] = {
        {12.5f, "12.5"}, {1050.3f, "1.05k"}, {1005.3f, "1.00k"}, {1234.5f, "1.23k"}, {2.5e7f, "25.00m"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(FloatExtension::ToStringWithUnit(number), text);
}

TEST(FormatTest, Durations) {
    EXPECT_EQ(IntExtension::ToTimerString(75, false, false, true, true, true), "01 : 15");
    EXPECT_EQ(IntExtension::ToTimerString(3725, false, false, true, true, true), "01 : 02 : 05");
    EXPECT_EQ(IntExtension::ToTimerString(90'061, true, true, true, true, true), "01 : 01 : 01 : 01");
    // 309 seconds are 5 minutes and 9 seconds; with these switches the empty hours between the
    // days and the minutes are left out.
    EXPECT_EQ(IntExtension::ToTimerString(3 * 86'400 + 309, false, true, true, true, true), "03 : 05 : 09");
    EXPECT_EQ(IntExtension::ToTimerString(7500, false, false, false, true, false), "125");
    EXPECT_EQ(FloatExtension::ToTimerString(59.9f, true, false, true, true, true), "00 : 00 : 59");
    EXPECT_EQ(FloatExtension::ToTimerString(-0.02f, false, false, true, true, true), "00 : 00");
}

// The decimals shrink as the whole part grows, from 1.23K through 12.3K to 123K.
TEST(FormatTest, CoinsKeepThreeDigits) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"},      {1234, "1.23K"},      {12'345, "12.3K"},
        {123'456, "123K"}, {1'234'567, "1.23M"}, {123'456'789, "123M"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Exam::CoinHUD::ToCurrencyStr(number), text);
}

}  // namespace
}  // namespace Tarnwick
