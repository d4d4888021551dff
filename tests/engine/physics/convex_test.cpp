#include <gmock/gmock.h>

#include "engine/physics/convex.h"

namespace {

using namespace Engine;
using enum Convex::Kind;

const Quaternion UPRIGHT = Math::IDENTITY;
const Quaternion LYING = Math::Euler(0, 0, 90);   // A capsule's axis along x.
const Quaternion TURNED = Math::Euler(0, 45, 0);  // A box's corner towards x.
// A cube on one edge along z, above one on an edge along x: only the axis across both edges parts them.
const Quaternion ON_EDGE_ALONG_Z = Math::Euler(0, 0, 45);
const Quaternion ON_EDGE_ALONG_X = Math::Euler(45, 0, 0);
const float EDGES_MEET = 2 * std::sqrt(2.0f);

struct Pair {
    const char* what;
    Convex first;
    Convex second;
    bool overlaps;
};

void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.what;
}

// Each pair just touching, or short of it by a hundredth, so that an approximate measure would be caught.
class ConvexOverlap : public testing::TestWithParam<Pair> {};

TEST_P(ConvexOverlap, HoldsJustWhenTheShapesShareAPoint) {
    const Pair& pair = GetParam();
    EXPECT_EQ(pair.first.Overlaps(pair.second), pair.overlaps) << pair.what;
    EXPECT_EQ(pair.second.Overlaps(pair.first), pair.overlaps) << pair.what << ", the other way round";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ConvexOverlap,
    testing::Values(
        // A capsule of radius 0.5 with an axis 2 long, lying above a box whose top is at y = 1.
        Pair{"a capsule lying on a box",
             {Capsule, {0, 1.49f, 0}, LYING, {0.5f, 1.5f, 0.5f}},
             {Box, {}, UPRIGHT, {2, 1, 2}},
             true},
        Pair{"a capsule lying above a box",
             {Capsule, {0, 1.51f, 0}, LYING, {0.5f, 1.5f, 0.5f}},
             {Box, {}, UPRIGHT, {2, 1, 2}},
             false},
        // Beside the box's vertical edge at x = z = 1: the nearest point of the box is on that edge.
        Pair{"a capsule at a box's edge",
             {Capsule, {1.35f, 0, 1.35f}, UPRIGHT, {0.5f, 1.5f, 0.5f}},
             {Box, {}, UPRIGHT, {1, 1, 1}},
             true},
        Pair{"a capsule clear of a box's edge",
             {Capsule, {1.36f, 0, 1.36f}, UPRIGHT, {0.5f, 1.5f, 0.5f}},
             {Box, {}, UPRIGHT, {1, 1, 1}},
             false},
        // A long capsule passing over the middle of a small box, its ends beyond it on both sides.
        Pair{"a long capsule over a small box",
             {Capsule, {0, 0.99f + 0.5f, 0}, LYING, {0.5f, 5, 0.5f}},
             {Box, {}, TURNED, {0.2f, 1, 0.2f}},
             true},
        Pair{"a long capsule clear of a small box",
             {Capsule, {0, 1.01f + 0.5f, 0}, LYING, {0.5f, 5, 0.5f}},
             {Box, {}, TURNED, {0.2f, 1, 0.2f}},
             false},
        // Crossed capsules, one along x, one along z, their axes 1.98 and 2.02 apart.
        Pair{"crossed capsules",
             {Capsule, {0, 0, 0}, LYING, {1, 3, 1}},
             {Capsule, {0, 1.98f, 0}, Math::Euler(90, 0, 0), {1, 3, 1}},
             true},
        Pair{"crossed capsules apart",
             {Capsule, {0, 0, 0}, LYING, {1, 3, 1}},
             {Capsule, {0, 2.02f, 0}, Math::Euler(90, 0, 0), {1, 3, 1}},
             false},
        // A box turned by 45 degrees reaches sqrt(2) along x.
        Pair{"a turned box's corner in a box's face",
             {Box, {2.40f, 0, 0}, TURNED, {1, 1, 1}},
             {Box, {}, UPRIGHT, {1, 1, 1}},
             true},
        Pair{"a turned box's corner short of a box's face",
             {Box, {2.43f, 0, 0}, TURNED, {1, 1, 1}},
             {Box, {}, UPRIGHT, {1, 1, 1}},
             false},
        Pair{"cubes edge to edge",
             {Box, {0, EDGES_MEET - 0.01f, 0}, ON_EDGE_ALONG_Z, {1, 1, 1}},
             {Box, {}, ON_EDGE_ALONG_X, {1, 1, 1}},
             true},
        Pair{"cubes edge to edge apart",
             {Box, {0, EDGES_MEET + 0.01f, 0}, ON_EDGE_ALONG_Z, {1, 1, 1}},
             {Box, {}, ON_EDGE_ALONG_X, {1, 1, 1}},
             false}),
    [](const auto& info) { return std::to_string(info.index); });

struct Ray {
    const char* what;
    Convex target;
    Vector3 origin;
    Vector3 direction;
    float distance;  ///< Negative for a miss.
    Vector3 normal;
};

void PrintTo(const Ray& ray, std::ostream* out) {
    *out << ray.what;
}

class ConvexRaycast : public testing::TestWithParam<Ray> {};

TEST_P(ConvexRaycast, MeetsTheSurfaceWhereItIs) {
    const Ray& ray = GetParam();
    const auto hit = ray.target.Raycast(ray.origin, ray.direction, 10);
    if (ray.distance < 0) {
        EXPECT_FALSE(hit) << ray.what;
        return;
    }
    ASSERT_TRUE(hit) << ray.what;
    EXPECT_NEAR(hit->distance, ray.distance, 0.002f) << ray.what;
    EXPECT_NEAR(glm::distance(hit->normal, ray.normal), 0, 0.01f) << ray.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rays, ConvexRaycast,
    testing::Values(
        Ray{"at a box's face", {Box, {}, UPRIGHT, {1, 1, 1}}, {-5, 0.5f, 0}, Math::RIGHT, 4, {-1, 0, 0}},
        Ray{"at a turned box's edge",
            {Box, {}, TURNED, {1, 1, 1}},
            {-5, 0, 0},
            Math::RIGHT,
            5 - std::sqrt(2.0f),
            {-1, 0, 0}},
        Ray{"at a capsule's side",
            {Capsule, {}, UPRIGHT, {0.5f, 2, 0.5f}},
            {0, 1, -5},
            Math::FORWARD,
            4.5f,
            {0, 0, -1}},
        Ray{"down onto a capsule's cap", {Capsule, {}, UPRIGHT, {0.5f, 2, 0.5f}}, {0, 5, 0}, -Math::UP, 3, Math::UP},
        Ray{"at a sphere", Convex::Sphere({0, 0, 3}, 1), {}, Math::FORWARD, 2, {0, 0, -1}},
        Ray{"past a box", {Box, {}, UPRIGHT, {1, 1, 1}}, {-5, 1.1f, 0}, Math::RIGHT, -1, {}},
        Ray{"from inside a box", {Box, {}, UPRIGHT, {1, 1, 1}}, {}, Math::RIGHT, -1, {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(ConvexTest, TheFarthestPointLiesOnTheSurfaceAlongTheDirection) {
    const Vector3 diagonal = Math::Normalize(Vector3(1, 1, 1));
    EXPECT_EQ(Convex({Box, {1, 0, 0}, UPRIGHT, {1, 2, 3}}).Farthest(diagonal), Vector3(2, 2, 3));
    EXPECT_EQ(Convex::Sphere({1, 0, 0}, 2).Farthest(Math::UP), Vector3(1, 2, 0));
    const Vector3 cap = Convex({Capsule, {}, UPRIGHT, {0.5f, 2, 0.5f}}).Farthest(-Math::UP);
    EXPECT_NEAR(glm::distance(cap, Vector3(0, -2, 0)), 0, 1e-6f);
}

}  // namespace
