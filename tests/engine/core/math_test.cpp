#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/content_node.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace Engine {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndEulerAnglesComeBack) {
    EXPECT_LT(glm::distance(Math::Euler(0, 90, 0) * Math::FORWARD, Math::RIGHT), 1e-5f);
    EXPECT_LT(glm::distance(Math::Euler(90, 0, 0) * Math::FORWARD, -Math::UP), 1e-5f);
    for (const Vector3 angles : {Vector3(10, 200, 30), Vector3(350, 0, 300), Vector3(90, 45, 0), Vector3(0, 0, 0)}) {
        EXPECT_LT(glm::distance(Math::EulerAngles(Math::Euler(angles)), angles), 0.05f);
    }
    EXPECT_EQ(Math::LookRotation(Math::ZERO), Math::IDENTITY);
    EXPECT_LT(glm::distance(Math::LookRotation(Math::UP) * Math::FORWARD, Math::UP), 1e-5f);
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
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.25f);
}

TEST(MathTest, RandomRangesAreDefinedWhenEmptyOrReversed) {
    RandomStream random(7);
    EXPECT_EQ(random.Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        const int reversed = random.Range(5, 2);
        EXPECT_TRUE(reversed > 2 && reversed <= 5);
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    RandomStream saved = random;
    EXPECT_EQ(saved.Next(), random.Next());
}

}  // namespace
}  // namespace Engine
