/*
 * Spawns the baked terrain and zone templates and probes them with rays, overlap spheres and
 * navigation samples. One test checks that the spots of all zones have floor, mesh and surrounding
 * walls; the other switches gates off and on to compare the open way with the closed one. Whatever
 * is spawned or switched is followed by a Step before physics is asked about it.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

constexpr int ZONE_COUNT = 8;
// Lifts the start of a ray off the floor, so that level rays run above the ground and downward
// ones have some way to fall.
constexpr Vector3 KNEE{0, 0.5f, 0};

/// The baked map in the real physics and navigation.
class BakedMapTest : public Testing::EngineFixture {
protected:
    BakedMapTest() { Spawn("from: Map/Terrain"); }

    SceneObject& SpawnFor(std::string_view kind, int zone) { return Spawn(fmt::format("from: Map/{}{}", kind, zone)); }
};

TEST_F(BakedMapTest, EverySpotIsOnTheFloorAndTheNavigationMeshAndWalledIn) {
    std::vector<Transform*> spots;
    for (int zone = 1; zone <= ZONE_COUNT; zone++) {
        for (Transform* spot : SpawnFor("Spots", zone).GetComponentsInChildren<Transform>()) {
            // Only the leaves are spots; a transform with children merely groups them.
            if (spot->Children().empty()) spots.push_back(spot);
        }
    }
    Step();
    // Without a minimum, the loop below would pass on an empty list.
    ASSERT_GT(spots.size(), 100u);
    for (const Transform* spot : spots) {
        const Vector3 position = spot->Position();
        SCOPED_TRACE(fmt::format("at {}, {}", position.x, position.z));
        EXPECT_TRUE(Navigation::SamplePosition(position, 0.5f));
        // The ray starts 0.5 up and is 0.6 long, so the floor may lie at most 0.1 below the spot.
        EXPECT_TRUE(Physics::Raycast(position + KNEE, -Math::UP, 0.6f, Layers::Mask({"Ground"})));
        // Casts 36 rays, 10 degrees apart, and each must meet an obstacle.
        for (float degrees = 0; degrees < 360; degrees += 10) {
            const Vector3 direction(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
            EXPECT_TRUE(Physics::Raycast(position + KNEE, direction, 400, Layers::Mask({"Obstacle"}))) << degrees;
        }
    }
}

TEST_F(BakedMapTest, AGateReachesFromWallToWallAndLeavesAClearWayWhenItGoes) {
    const LayerMask obstacles = Layers::Mask({"Obstacle"});
    for (int zone = 2; zone <= ZONE_COUNT; zone++) {
        SCOPED_TRACE(fmt::format("zone {}", zone));
        SceneObject& root = SpawnFor("Zone", zone);
        // The door's gate goes with the locked ground, the barricades once the door has opened.
        for (const char* group : {"Locked", "Barricades"}) {
            SceneObject* bars = root.Find(group);
            if (!bars) continue;
            for (const Transform* gate : bars->GetTransform().Children()) {
                SCOPED_TRACE(gate->GetObject().Path());
                const Vector3 ahead = gate->Forward(), middle = gate->Position() + KNEE;
                // The walls are measured while the gate is off, since the side rays would
                // otherwise hit the gate itself.
                bars->SetActive(false);
                Step();
                // Runs from 6 behind the gate to 6 ahead of it.
                EXPECT_FALSE(Physics::Raycast(middle - ahead * 6.0f, ahead, 12, obstacles));
                std::vector<Vector3> besideWalls;
                for (const Vector3 side : {gate->Right(), -gate->Right()}) {
                    const std::optional<RayHit> wall = Physics::Raycast(middle, side, 10, obstacles);
                    ASSERT_TRUE(wall);
                    // Steps back from the wall so that the small sphere below touches the gate and
                    // not just the wall. With a wall 3 from the middle, the point is at 2.95 and
                    // the gate must reach to about 2.94.
                    besideWalls.push_back(wall->point - side * 0.05f);
                }
                bars->SetActive(true);
                Step();
                for (const Vector3 point : besideWalls) {
                    EXPECT_THAT(Physics::OverlapSphere(point, 0.01f, obstacles),
                                testing::Contains(gate->GetComponent<Collider>()));
                }
            }
        }
    }
}

}  // namespace
