/*
 * Pins down division, wrapping, interpolation, powers and Bezier curves at their edge cases,
 * without needing the engine fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/math/math_util.h"
#include "foundation/math/vector_extensions.h"

namespace Quillane {
namespace {

using Engine::Vector2;
using Engine::Vector2Int;
constexpr int MIN = std::numeric_limits<int>::min();
constexpr int MAX = std::numeric_limits<int>::max();

TEST(MathUtil, DivRemTruncatesIntegersFloorsFloatsAndNeverTraps) {
    // Quotient times divisor plus remainder gives back the dividend, even for a divisor of 0,
    // where 7 gives 0 and 7. MIN / -1 has no int result and could trap if divided directly.
    const int cases[][4] = {{7, -2, -3, 1}, {7, 0, 0, 7}, {7, -1, -7, 0}, {MIN, -1, MIN, 0}};
    for (const auto& [a, b, quotient, remainder] : cases) {
        int rest = 99;
        EXPECT_EQ(MathUtil::DivRem(a, b, rest), quotient);
        EXPECT_EQ(rest, remainder);
    }
    unsigned unsignedRest = 0;
    // All bits set must count as the largest unsigned number, not as -1.
    EXPECT_EQ(MathUtil::DivRem(7U, ~0U, unsignedRest), 0U);
    float rest = 0;
    // -3.5 is floored to -4, and 7 - 8 leaves -1.
    EXPECT_EQ(MathUtil::DivRem(7.0f, -2.0f, rest), -4.0f);
    EXPECT_EQ(rest, -1.0f);
    EXPECT_EQ(VectorExtensions::Divide(Vector2Int(7, -7), Vector2Int(0, 2)), Vector2Int(0, -3));
    // Here the remainder keeps the dividend's sign: -7 by 2 leaves -1, where flooring would leave
    // 1.
    EXPECT_EQ(VectorExtensions::Remainder(Vector2(-7, 7), Vector2(2, -2)), Vector2(-1, 1));
}

TEST(MathUtil, WrapsAndInterpolatesAtTheEdges) {
    EXPECT_EQ(MathUtil::Repeat(-1, 4, false), 3);
    // With true the value runs back from the end, so 5 is one past 4 and becomes 3.
    EXPECT_EQ(MathUtil::Repeat(5, 4, true), 3);
    EXPECT_EQ(MathUtil::Repeat(5, 0, true), 0);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 0.99), 9);
    EXPECT_EQ(MathUtil::Lerp(10, 0, 1.5f), 0);
    // MAX - MIN does not fit an int, so the span needs a wider type.
    EXPECT_EQ(MathUtil::Lerp(MIN, MAX, 1.0f), MAX);
    // A range of no width must not divide by zero: below it gives 0, on it gives 1.
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 1), 0.0f);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 2), 1.0f);
    // 1 is three quarters of the way from 4 down to 0, and so is 17.5 from 10 to 20.
    EXPECT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(4, 0, 1, 10, 20), 17.5f);
    EXPECT_EQ(MathUtil::PowInt(0, -3), 1);
    EXPECT_EQ(MathUtil::PowInt(-3, 5), -243);
    EXPECT_EQ(MathUtil::PowInt(2, 31), MIN);
}

TEST(VectorExtensions, BezierCurvesBendTowardsTheirControlPoints) {
    // At 0.25 the weights are 9/16, 6/16 and 1/16, so y is 4 * 6/16 = 1.5. Being off the middle,
    // the point would also reveal swapped ends.
    EXPECT_EQ(VectorExtensions::CalcBezier(Vector2(0, 0), Vector2(2, 4), Vector2(4, 0), 0.25f), Vector2(1, 1.5f));
    EXPECT_EQ(VectorExtensions::CalcBezier(Vector2(0, 0), Vector2(0, 8), Vector2(8, 8), Vector2(8, 0), 0.25f),
              Vector2(1.25f, 4.5f));
}

}  // namespace
}  // namespace Quillane
