/*
 * Checks how the camera's tracker follows a target: at once, at a limited speed, or in a glide
 * that reports its arrival, and how it shakes. Each test places bare objects as targets, steps the
 * engine and measures the tracker's position. The position is compared only after a step.
 */
#include <gmock/gmock.h>

#include "session/camera/tracker.h"
#include "support/engine_fixture.h"

namespace Tarnwick {

namespace {

using namespace Engine;

class TrackerTest : public Testing::EngineFixture {
protected:
    Transform& Place(Vector3 position) {
        Transform& transform = CreateObject("Place")->GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    Vector3 Position() const { return tracker.GetTransform().Position(); }

    Tracker& tracker = Spawn<Tracker>(R"(
children:
  - {name: Rig, components: {Tracker: {childRoot: ../Glide, immediately: true}}}
  - {name: Glide}
)");
};

TEST_F(TrackerTest, LooksAtItsTargetFromItsOrbit) {
    tracker.ChangeTarget(&Place({10, 0, 0}), true);
    Step();
    // The offset is 15 long and raised by 30 degrees: 15 * sin 30 = 7.5 up and 15 * cos 30 = 12.99
    // back.
    EXPECT_LT(glm::distance(Position(), Vector3(10, 7.5f, -12.99f)), 0.01f);

    tracker.SetAzimuth(-45);
    Step();
    // Angles wrap into one turn, so -45 reads back as 315. The 12.99 then splits evenly over x and
    // z, 12.99 * sin 45 = 9.186 each.
    EXPECT_EQ(tracker.Azimuth(), 315);
    EXPECT_LT(glm::distance(Position(), Vector3(10 - 9.186f, 7.5f, -9.186f)), 0.01f);
    EXPECT_LT(Math::Angle(tracker.GetTransform().Forward(), Vector3(10, 0, 0) - Position()), 0.1f);
}

TEST_F(TrackerTest, FollowsAtALimitedSpeedWhenToldTo) {
    Transform& target = Place({});
    tracker.ChangeTarget(&target, true);
    Step();
    tracker.ChangeImmdiately(false);
    target.SetPosition({7, 0, 0});
    StepSeconds(1);
    // The speed is 3.5 units a second, so the 7 units are half done after one second and complete
    // after two.
    EXPECT_NEAR(Position().x, 3.5f, 0.1f);
    StepSeconds(1.1);
    EXPECT_NEAR(Position().x, 7, 0.001f);
}

TEST_F(TrackerTest, AGlideTakesItsTimeByDistance) {
    // The time grows far more slowly than the distance: 100 times as far takes three times as
    // long. Each round first snaps back to the origin, so that the distance is the one listed.
    for (const auto& [distance, seconds] : {std::pair(4.0f, 0.5), {20.0f, 1.0}, {400.0f, 1.5}}) {
        tracker.ChangeTarget(&Place({}), true);
        Transform& goal = Place({distance, 0, 0});
        bool hasArrived = false;
        const double start = Time::Scaled();
        tracker.ChangeTarget(&goal, false, [&] { hasArrived = true; });

        ASSERT_TRUE(StepUntil([&] { return hasArrived; }));
        EXPECT_NEAR(Time::Scaled() - start, seconds, 0.04);
        EXPECT_EQ(tracker.Target(), &goal);
    }
}

TEST_F(TrackerTest, AGlideThatIsCutShortNeverArrives) {
    int arrivals = 0;
    // The weights 1, 10 and 100 show in the sum which glides arrived. The expected 101 means the
    // first, which was bound for the origin, and the third, but not the second.
    tracker.ChangeTarget(&Place({}), false, [&] { arrivals += 1; });
    tracker.ChangeTarget(&Place({20, 0, 0}), false, [&] { arrivals += 10; });
    StepSeconds(0.5);
    const float halfWay = Position().x;

    tracker.ChangeTarget(&Place({-20, 0, 0}), false, [&] { arrivals += 100; });
    Step();
    // The new glide sets out from where the old one was stopped, without a jump.
    EXPECT_NEAR(Position().x, halfWay, 1.0f);
    StepSeconds(2);
    EXPECT_EQ(arrivals, 101);
}

TEST_F(TrackerTest, AShakeIsBriefAndNotProlonged) {
    tracker.ChangeTarget(&Place({}), true);
    Step();
    const Vector3 rest = Position();

    float farthest = 0;
    for (int frame = 0; frame < 5; ++frame) {
        // Asked for again in every frame, the shake must neither add up nor last longer: two
        // frames after the last call the camera is exactly at rest.
        tracker.Shaking();
        Step();
        farthest = std::max(farthest, glm::distance(Position(), rest));
    }
    Step(2);
    EXPECT_THAT(farthest, ::testing::AllOf(::testing::Gt(0.0f), ::testing::Lt(0.5f)));
    EXPECT_EQ(Position(), rest);
}

}  // namespace

}  // namespace Tarnwick
