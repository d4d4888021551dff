/*
 * Checks the conventions that callers of the maths code lean on: which way rotations turn, how
 * conversions round, and what happens at the edges of a range. Rotations are compared through the
 * vectors they turn, within a tolerance, while inverse trigonometry and integer conversions must
 * match exactly. Curves and random streams are held to their behaviour outside the ordinary range.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/content_node.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndEulerAnglesComeBack) {
    EXPECT_LT(glm::distance(Math::Euler(0, 90, 0) * Math::FORWARD, Math::RIGHT), 1e-5f);
    // A positive turn about x tips forward downwards, hence the minus sign.
    EXPECT_LT(glm::distance(Math::Euler(90, 0, 0) * Math::FORWARD, -Math::UP), 1e-5f);
    // Angles come back in the range they went in, 350 and not -10, and a pitch of 90 covers the
    // pole where yaw and roll turn about the same axis.
    for (const Vector3 angles : {Vector3(10, 200, 30), Vector3(350, 0, 300), Vector3(90, 45, 0), Vector3(0, 0, 0)}) {
        EXPECT_LT(glm::distance(Math::EulerAngles(Math::Euler(angles)), angles), 0.05f);
    }
    EXPECT_EQ(Math::LookRotation(Math::ZERO), Math::IDENTITY);
    EXPECT_LT(glm::distance(Math::LookRotation(Math::UP) * Math::FORWARD, Math::UP), 1e-5f);
}

// Inputs at which the C library's atan2f and acosf miss the nearest float, each by its own amount on each processor.
TEST(MathTest, InverseTurnsGiveTheNearestFloatOnEveryProcessor) {
    struct Case {
        float y, x, angle;
    };
    for (const auto [y, x, angle] :
         {Case{-0x1.042086p+3f, -0x1.1f0f9cp+3f, -0x1.33e366p+1f}, Case{0x1.5442p+2f, -0x1.30a6cep+3f, 0x1.50ef06p+1f},
          Case{0x1.179484p+2f, -0x1.1ecb28p+1f, 0x1.05b916p+1f}}) {
        EXPECT_EQ(Math::Atan2(y, x), angle) << y << ", " << x;
    }
    for (const auto [cosine, angle] :
         {std::pair{0x1.68f85ap-2f, 0x1.35e63ep+0f}, std::pair{-0x1.5f5e1p-1f, 0x1.29dfa2p+1f},
          std::pair{0x1.3a2f8p-2f, 0x1.424a2ep+0f}}) {
        EXPECT_EQ(Math::Acos(cosine), angle) << cosine;
    }
    const Quaternion from = Math::Euler(0, 10, 0), to = Math::Euler(0, 130, 0);
    // A quarter of the way from 10 to 130 degrees is 10 + 0.25 * 120 = 40.
    EXPECT_LT(glm::distance(Math::Slerp(from, to, 0.25f) * Math::FORWARD, Math::Euler(0, 40, 0) * Math::FORWARD),
              1e-5f);
    // Equal ends have no angle between them, so a division by its sine would give NaN.
    EXPECT_LT(glm::distance(Math::Slerp(from, from, 0.5f) * Math::FORWARD, from * Math::FORWARD), 1e-6f);
}

TEST(MathTest, ConversionsRoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5), -4);
    EXPECT_EQ(Math::CeilToInt(1e20), INT_MAX);
    EXPECT_EQ(Math::FloorToInt(NAN), 0);
    EXPECT_EQ(Math::SaturatingAdd(INT_MIN, -1), INT_MIN);
}

TEST(MathTest, CurvesClampTimeButNotValue) {
    const Curve curve = Curve::FromContent(ContentNode::Parse("[[0, 0, 6, 6], [1, 1, 0, 0]]", "test"));
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    // Halfway, a cubic Hermite segment gives 0.5 * 1 + 0.125 * 6 = 1.25, above both keys, and that
    // overshoot must survive.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.25f);
}

TEST(MathTest, RandomRangesAreDefinedWhenEmptyOrReversed) {
    RandomStream random(7);
    EXPECT_EQ(random.Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        const int reversed = random.Range(5, 2);
        // The first bound is included and the second left out even when reversed, so 5, 2 yields
        // 3, 4 or 5.
        EXPECT_TRUE(reversed > 2 && reversed <= 5);
        // The width of this range does not fit in an int.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    RandomStream saved = random;
    EXPECT_EQ(saved.Next(), random.Next());
}

}  // namespace
}  // namespace Engine
