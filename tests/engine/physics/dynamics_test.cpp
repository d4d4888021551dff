/*
 * Drops and throws boxes onto fixed solids and checks where they come to rest, how they lie and
 * which touches they report. One test runs a table: it places a case's solids, then its falling
 * boxes, steps until every body sleeps, and compares each with its row. The same bodies are then
 * woken and must settle again without a new touch or a shift. A second test takes the support away
 * from a sleeping body and expects it to wake by itself.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Listener : public Component, public ICollisionListener {
public:
    void OnCollisionEnter(const Collision& hit) override { heard.push_back("hit " + hit.collider->GetObject().Name()); }

    std::vector<std::string> heard;
};

/// Something fixed: a name, a layer, where it stands and how it is turned, and a box's size.
struct Solid {
    const char* name;
    const char* layer;
    Vector3 position;
    Vector3 rotation;
    Vector3 size;
};

/// A box of 0.8 that is dropped or thrown, and where it must come to rest: its centre `height` above a plane, and
/// no farther than `within` from `near`.
struct Fall {
    const char* name;
    const char* layer;
    Vector3 start;
    Vector3 velocity;
    std::vector<std::string> heard;
    // Any point of the plane will do, as only the height along planeNormal is measured; the normal
    // must have length 1 for that height to be a true distance.
    Vector3 planePoint;
    Vector3 planeNormal;
    Vector3 near;
    float within;
};

// Half the edge of a 0.8 box, and so the height of its centre above a plane that it lies flat on.
constexpr float HALF = 0.4f;
const Vector3 UP = Math::UP;
// Centred at -2 and 4 thick, it has its top at y = 0, so a plane point left at zero stands for the
// ground.
const Solid GROUND{"Ground", "Ground", {0, -2, 0}, {0, 0, 0}, {200, 4, 200}};

// The solids' numbers put the surfaces where the falls expect them. The slope's centre is -2 times
// its normal, half its thickness of 4, so its top passes through the origin. The rails span 0.2 to
// 0.3 on either side of x = 0, inside the box's reach of 0.4, with tops at y = 1. The wall's face
// is at x = 4.5, which stops a box's centre at 4.1.
struct Case {
    const char* what;
    std::vector<Solid> solids;
    std::vector<Fall> falls;
} const CASES[] = {
    {"dropped on flat ground",
     {GROUND},
     {{"Drop", "AbsorbItem", {3, 3, -2}, {}, {"hit Ground"}, {}, UP, {3, 0.4f, -2}, 0.05f}}},
    {"thrown spinning onto flat ground",
     {GROUND},
     {{"Drop", "AbsorbItem", {0, 2, 0}, {2, 4, 1}, {"hit Ground"}, {}, UP, {2, 0.4f, 1}, 2.5f}}},
    {"dropped on a slope that is too rough to slide on",
     {{"Slope", "Ground", {0.68404f, -1.87939f, 0}, {0, 0, 20}, {60, 4, 60}}},
     {{"Drop", "AbsorbItem", {0, 3, 0}, {}, {"hit Slope"}, {}, {-0.34202f, 0.93969f, 0}, {0, 0.4f, 0}, 2}}},
    {"dropped on one another",
     {GROUND},
     {{"Lower", "Default", {0, 1, 0}, {}, {"hit Ground", "hit Upper"}, {}, UP, {0, 0.4f, 0}, 0.1f},
      {"Upper", "Default", {0.15f, 3, 0.1f}, {}, {"hit Lower"}, {0, 0.8f, 0}, UP, {0.15f, 1.2f, 0.1f}, 0.25f}}},
    {"dropped across two narrow rails, which no corner of it meets",
     {GROUND,
      {"RailA", "Obstacle", {-0.25f, 0.5f, 0}, {0, 0, 0}, {0.1f, 1, 6}},
      {"RailB", "Obstacle", {0.25f, 0.5f, 0}, {0, 0, 0}, {0.1f, 1, 6}}},
     {{"Drop", "AbsorbItem", {0, 3, 0}, {}, {"hit RailA", "hit RailB"}, {0, 1, 0}, UP, {0, 1.4f, 0}, 0.1f}}},
    {"thrown against a wall",
     {GROUND, {"Wall", "Obstacle", {5, 1.5f, 0}, {0, 0, 0}, {1, 3, 10}}},
     {{"Drop", "AbsorbItem", {0, 1.5f, 0}, {14, 0, 0}, {"hit Wall", "hit Ground"}, {}, UP, {4.1f, 0.4f, 0}, 0.5f}}},
};

class DynamicsTest : public Testing::EngineFixture {
protected:
    SceneObject& Place(std::string_view name, std::string_view layer, Vector3 at, Vector3 rotation,
                       std::string_view components) {
        return Spawn(
            fmt::format("{{name: {}, layer: {}, position: [{}, {}, {}], rotation: [{}, {}, {}], "
                        "components: {{{}}}}}",
                        name, layer, at.x, at.y, at.z, rotation.x, rotation.y, rotation.z, components));
    }
};

TEST_F(DynamicsTest, BoxesComeToRestOnWhatTheyLandOnAndHearEachTouchOnce) {
    for (const Case& test : CASES) {
        SCOPED_TRACE(test.what);
        Restart();
        for (const Solid& solid : test.solids) {
            Place(solid.name, solid.layer, solid.position, solid.rotation,
                  fmt::format("BoxCollider: {{_size: [{}, {}, {}]}}", solid.size.x, solid.size.y, solid.size.z));
        }
        std::vector<RigidBody*> bodies;
        std::vector<Listener*> listeners;
        for (const Fall& fall : test.falls) {
            SceneObject& drop = Place(fall.name, fall.layer, fall.start, {0, 0, 0},
                                      "BoxCollider: {_size: 0.8}, RigidBody: {_friction: 0.6}");
            bodies.push_back(drop.GetComponent<RigidBody>());
            listeners.push_back(drop.AddComponent<Listener>());
            bodies.back()->SetVelocity(fall.velocity);
            // Spin grows with the throw: {2, 4, 1} gives {0.1, 0.2, 0.05}, and a box dropped
            // without velocity gets none.
            bodies.back()->AddAngularImpulse(fall.velocity * 0.05f);
        }

        const auto allAsleep = [&] { return std::ranges::all_of(bodies, &RigidBody::IsSleeping); };
        ASSERT_TRUE(StepUntil(allAsleep, 8));
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Fall& fall = test.falls[i];
            SCOPED_TRACE(fall.name);
            const Transform& transform = bodies[i]->GetTransform();
            const Vector3 rest = transform.Position();
            // The dot product is the centre's height over the plane: for Upper, 1.2 - 0.8 = 0.4.
            EXPECT_NEAR(glm::dot(rest - fall.planePoint, fall.planeNormal), HALF, 0.02f) << "resting on a face";
            EXPECT_LT(glm::distance(rest, fall.near), fall.within) << rest.x << ", " << rest.y << ", " << rest.z;
            // Flat on the plane: one of its axes stands along the plane's normal.
            const glm::mat3 axes = glm::mat3_cast(transform.Rotation());
            float upright = 0;
            for (int axis = 0; axis < 3; ++axis) {
                // The matrix columns are the box's own axes. The sign is dropped because either of
                // two opposite faces may be down, and the bound of 0.999 allows a tilt of about
                // 2.5 degrees.
                upright = std::max(upright, std::abs(glm::dot(axes[axis], fall.planeNormal)));
            }
            EXPECT_GT(upright, 0.999f);
            EXPECT_THAT(listeners[i]->heard, ElementsAreArray(fall.heard));
            // Emptied so that the check after waking sees new touches only.
            listeners[i]->heard.clear();
        }

        // Woken where they lie, they touch nothing new and stay put.
        std::vector<Vector3> rests;
        for (RigidBody* body : bodies) {
            rests.push_back(body->GetTransform().Position());
            body->WakeUp();
        }
        ASSERT_TRUE(StepUntil(allAsleep, 2));
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            EXPECT_THAT(listeners[i]->heard, IsEmpty());
            EXPECT_LT(glm::distance(bodies[i]->GetTransform().Position(), rests[i]), 0.02f);
        }
    }
}

TEST_F(DynamicsTest, ADropWakesAndFallsWhenWhatItLiesOnGoesAway) {
    SceneObject& shelf = Place("Shelf", "Obstacle", {0, 1, 0}, {0, 0, 0}, "BoxCollider: {_size: [4, 2, 4]}");
    Place("Ground", "Ground", {0, -2, 0}, {0, 0, 0}, "BoxCollider: {_size: [200, 4, 200]}");
    RigidBody& body = *Place("Drop", "AbsorbItem", {0, 3, 0}, {0, 0, 0}, "BoxCollider: {_size: 0.8}, RigidBody: {}")
                           .GetComponent<RigidBody>();
    ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 4));
    EXPECT_NEAR(body.GetTransform().Position().y, 2 + HALF, 0.02f);

    shelf.SetActive(false);
    // Nothing here calls WakeUp: losing the shelf must do it, or the box would stay asleep in the
    // air at y = 2.4.
    Step(2);
    EXPECT_FALSE(body.IsSleeping());
    ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 4));
    EXPECT_NEAR(body.GetTransform().Position().y, HALF, 0.02f);
}

}  // namespace
