/*
 * Drives navigation through a running scene: objects are spawned from text, the world is stepped,
 * and agents are watched as they plan, walk and stop. The fixture's field has one gap in its wall,
 * and switching the gate object on closes it, so a test can change the mesh under a walking agent.
 * A destination is only requested at first and the path follows in a later step, which is why
 * tests step before they look at it.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_world.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

/// A field over several tiles, cut in two by a thin wall at x = 0 that leaves a gate at its far end.
class NavigationTest : public Testing::EngineFixture {
protected:
    NavigationTest() {
        // The gate starts inactive, so the field is one piece. Centred on z = 35 and 34 long, it
        // covers 18 to 52, overlapping the wall's end at 20 and passing the ground's edge at 50,
        // which leaves no gap once it is active.
        gate = Spawn(R"(
name: Field
layer: Obstacle
components:
  NavGround: {_polygons: [[[-50, -50], [50, -50], [50, 50], [-50, 50]]]}
  WallCollider: {_points: [[0, -60], [0, 20]], _thickness: 0.1}
children:
  - {name: Gate, active: false, position: [0, 0, 35], components: {BoxCollider: {_size: [1, 4, 34]}}}
)")
                   .Find("Gate");
    }

    NavAgent& Agent(Vector3 at, std::string_view fields = "_speed: 10") {
        // Doubled braces are literal ones to fmt. The fields land inside the NavAgent mapping, and
        // the agent is placed at height 0 whatever y was given.
        return Spawn<NavAgent>(fmt::format("{{name: Walker, position: [{}, 0, {}], components: {{NavAgent: {{{}}}}}}}",
                                           at.x, at.z, fields));
    }
    bool Arrives(NavAgent& agent, double seconds = 20) {
        // HasPath alone would be false while a request is still waiting, so both are asked. A true
        // result tells only that the agent is done, not where, so callers check the position as
        // well.
        return StepUntil([&] { return !agent.PathPending() && !agent.HasPath(); }, seconds);
    }
    static float DistanceTo(const NavAgent& agent, Vector3 point) {
        return glm::distance(agent.GetTransform().Position(), point);
    }

    SceneObject* gate = nullptr;
};

TEST_F(NavigationTest, SamplesTheNearestWalkablePoint) {
    EXPECT_EQ(Navigation::SamplePosition({10, 3, 10}, 5), Vector3(10, 0, 10));
    // The ground is 3 below the point, out of reach at a distance of 2.
    EXPECT_FALSE(Navigation::SamplePosition({10, 3, 10}, 2));
    EXPECT_FALSE(Navigation::SamplePosition({70, 0, 0}, 10));
    // Walkable ground ends about half a unit inside the edge at 50.
    EXPECT_NEAR(Navigation::SamplePosition({700, 0, 0})->x, 49.5f, 0.5f);
    EXPECT_NEAR(Navigation::SamplePosition({0.1f, 0, 0}, 5)->x, 1, 0.5f);
}

TEST_F(NavigationTest, HolesAreCutOutOfTheGround) {
    Spawn("{name: Lake, position: [30, 0, 30], components: {NavGround: {_holes: [[[-9, -9], [9, -9], [0, 9]]]}}}");
    // The hole's nearest side is about 4.9 away, just beyond the reach of 4.
    EXPECT_FALSE(Navigation::SamplePosition({30, 0, 28}, 4));
    // This point lies within the triangle's bounding square but outside the triangle, so the hole
    // must follow its true shape.
    EXPECT_TRUE(Navigation::SamplePosition({38, 0, 38}, 0.1f));
}

TEST_F(NavigationTest, WalksRoundAWallAndComesToRest) {
    NavAgent& agent = Agent({-10, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    EXPECT_TRUE(agent.PathPending());
    Step(30);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_NEAR(glm::length(agent.Velocity()), 10, 0.01f);
    // The goal is 20 away in a straight line, but the way round the wall's end at z = 20 is about
    // 2 * sqrt(10 * 10 + 20 * 20) = 44.7, and a little more with clearance.
    EXPECT_NEAR(agent.RemainingDistance(), 43, 2);
    EXPECT_LT(Math::Angle(agent.GetTransform().Forward(), agent.Velocity()), 1);

    // At speed 10 this allows 47 units for the 45 at most that remain, so an agent that dawdles at
    // the corner fails.
    ASSERT_TRUE(Arrives(agent, 4.7));
    EXPECT_LT(DistanceTo(agent, {10, 0, 0}), 0.05f);
    EXPECT_EQ(agent.Velocity(), Math::ZERO);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, AShutGateGivesAPartialPathAndAnOpenedOneLetsItThrough) {
    gate->SetActive(true);
    NavAgent& agent = Agent({-10, 0, 30});
    agent.SetDestination({10, 0, 30});
    Step();
    EXPECT_TRUE(agent.IsPathPartial());
    ASSERT_TRUE(Arrives(agent));
    // A partial path is walked to its end, on the near side of the gate.
    EXPECT_NEAR(agent.GetTransform().Position().x, -1.5f, 1);

    agent.Warp({-10, 0, 30});
    agent.SetDestination({10, 0, 30});
    Step(5);
    // The agent is already walking its partial path, so it must plan anew to get through.
    gate->SetActive(false);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(DistanceTo(agent, {10, 0, 30}), 0.05f);

    gate->SetActive(true);
    // No step runs after the gate shuts, and the sample must see it all the same.
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 30}, 0.1f));
    // The gate is moved below the ground instead of being switched off. Such a change may take up
    // to a second to show.
    gate->GetTransform().SetPosition({0, -10, 35});
    EXPECT_TRUE(StepUntil([] { return Navigation::SamplePosition({0, 0, 30}, 0.1f).has_value(); }, 1));
}

TEST_F(NavigationTest, AShutGateCutsTheMeshIntoTwoIslands) {
    // Returns a copy taken from the current mesh, so every call sees the latest state.
    const auto islands = [] { return Global<NavWorld>().CurrentMesh().Islands(); };
    ASSERT_THAT(islands(), testing::SizeIs(1));
    // The field's side of 100 loses half a unit at both edges. The tolerance takes up the wall and
    // the rounding to cells.
    EXPECT_NEAR(islands()[0].area, 99.0f * 99.0f, 300);

    gate->SetActive(true);
    Step();
    const std::vector<NavIsland> halves = islands();
    ASSERT_THAT(halves, testing::SizeIs(2));
    for (const NavIsland& half : halves) {
        EXPECT_NEAR(half.area, 99.0f * 99.0f / 2, 300);
        EXPECT_TRUE(Navigation::SamplePosition(half.centre, 0.1f));
    }
    // One centre lies on each side of the wall, in whichever order the islands are listed.
    EXPECT_NE(halves[0].centre.x < 0, halves[1].centre.x < 0);
}

TEST_F(NavigationTest, StoppingKeepsThePathAndWarpingOrDisablingDropsIt) {
    NavAgent& agent = Agent({10, 0, 0}, "_speed: 10, _stoppingDistance: 3");
    agent.SetDestination({40, 0, 0});
    Step(30);
    agent.SetStopped(true);
    const Vector3 halt = agent.GetTransform().Position();
    Step(30);
    EXPECT_EQ(agent.GetTransform().Position(), halt);
    EXPECT_EQ(agent.Velocity(), Math::ZERO);
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);
    EXPECT_TRUE(Arrives(agent));
    // The agent stops 3 short of 40, its stopping distance.
    EXPECT_NEAR(agent.GetTransform().Position().x, 37, 0.05f);

    agent.SetDestination({10, 0, 0});
    Step(5);
    // The target is 5 past the ground's edge, so the warp has to settle on walkable ground nearby.
    EXPECT_TRUE(agent.Warp({-20, 0, 55}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(agent.IsOnMesh());

    agent.SetDestination({10, 0, 0});
    // The request made just before is still waiting, and disabling must drop it along with any
    // path.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_FALSE(agent.SetDestination({10, 0, 0}));
    EXPECT_FALSE(Agent({90, 0, 0}).IsOnMesh());
}

TEST_F(NavigationTest, TurnsAtSpeedZeroAndCarriesOnAfterOutsideWrites) {
    NavAgent& agent = Agent({10, 0, 0}, "_speed: 0");
    agent.SetDestination({30, 0, 0});
    Step(30);
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 90, 0.5f);
    EXPECT_EQ(agent.Velocity(), Math::ZERO);

    agent.SetSpeed(10);
    agent.GetTransform().SetPosition({30, 0, -20});
    Step();
    // The agent plans from where it was put: from z = -20 to the goal at z = 0 is 20.
    EXPECT_NEAR(agent.RemainingDistance(), 20, 0.1f);
    ASSERT_TRUE(Arrives(agent, 2.5));
    agent.GetTransform().SetEulerAngles({0, 200, 0});
    Step(5);
    // Once at rest, the agent must not turn back to the heading it arrived with.
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 200, 0.01f);
}

TEST_F(NavigationTest, FollowsANewGoalInEveryFrameWithoutHalting) {
    NavAgent& agent = Agent({5, 0, -40}, "_speed: 14");
    Vector3 goal(5, 0, -40);
    for (int frame = 0; frame < 400; ++frame) {
        // The goal moves 0.13 a step, and at 60 steps a second that is the 7.8 expected below. The
        // agent could go at 14 but should settle at the goal's pace.
        agent.SetDestination(goal += Vector3(0.05f, 0, 0.12f));
        Step();
        if (frame > 30) ASSERT_NEAR(glm::length(agent.Velocity()), 7.8f, 0.5f) << frame;
    }
    EXPECT_LT(DistanceTo(agent, goal), 1);
}

TEST_F(NavigationTest, NoAgentStallsAmongRocksOrOnTheSeamsOfTiles) {
    // Starts and goals lie on multiples of 4 within the ground. Rocks are shifted by 2 on both
    // axes, so none covers such a point.
    const auto anywhere = [] { return Vector3(Random::Range(-12, 13) * 4, 0, Random::Range(-12, 13) * 4); };
    for (int i = 0; i < 40; ++i) {
        Spawn("{name: Rock, layer: Obstacle, components: {SphereCollider: {_radius: 0.7}}}")
            .GetTransform()
            .SetPosition(anywhere() + Vector3(2, 0, 2));
    }
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 300; ++i) {
        // Speeds run from 10 to 30, and every other agent has a radius of zero.
        agents.push_back(&Agent(anywhere(), fmt::format("_speed: {}, _radius: {}", 10 + i % 21, i % 2 * 0.5f)));
        ASSERT_TRUE(agents.back()->SetDestination(anywhere()));
    }
    StepSeconds(20);
    for (NavAgent* agent : agents) {
        EXPECT_FALSE(agent->HasPath());
        // A goal at x = 0 can lie inside the wall, so the agent is measured against the walkable
        // point nearest to it.
        EXPECT_LT(DistanceTo(*agent, *Navigation::SamplePosition(agent->Destination())), 0.05f);
    }
}

TEST_F(NavigationTest, AgentsGiveWayYetAllReachOneGoal) {
    // Standing 0.2 beside the straight line, it would almost be walked through if the other did
    // not swerve.
    NavAgent& standing = Agent({20, 0, 0.2f});
    NavAgent& passing = Agent({10, 0, 0});
    passing.SetDestination({30, 0, 0});
    float nearest = 100;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        nearest = std::min(nearest, DistanceTo(passing, standing.GetTransform().Position()));
    }
    EXPECT_GT(nearest, 0.6f);

    standing.SetDestination({30, 0, 0});
    // The other agent already rests on this goal, and that must not keep the second from
    // finishing.
    EXPECT_TRUE(Arrives(standing, 2));
    EXPECT_FALSE(passing.HasPath());
}

TEST_F(NavigationTest, OnlyAgentsThatMakeRoomStepOutOfACircleAndOffEachOther) {
    // The scale of 2 doubles the radius, so the circle reaches 3 units from its centre.
    Spawn("{position: [20, 0, 0], scale: 2, components: {NavKeepOut: {_radius: 1.5}}}");
    auto& first = Spawn<NavAgent>("{position: [21, 0, 0.1], components: {NavAgent: {_radius: 1, _makesRoom: true}}}");
    auto& second = Spawn<NavAgent>("{position: [21, 0, -0.1], components: {NavAgent: {_radius: 1, _makesRoom: true}}}");
    // It stands inside the circle as well but does not make room, so it must stay put.
    NavAgent& stubborn = Agent({19, 0, 0});
    StepSeconds(1);
    EXPECT_NEAR(DistanceTo(first, {20, 0, 0}), 3, 0.2f);
    EXPECT_NEAR(DistanceTo(second, {20, 0, 0}), 3, 0.2f);
    // The two began 0.2 apart and have to separate, not merely leave the circle side by side.
    EXPECT_GT(DistanceTo(first, second.GetTransform().Position()), 0.9f);
    EXPECT_LT(DistanceTo(stubborn, {19, 0, 0}), 0.01f);
}

}  // namespace
