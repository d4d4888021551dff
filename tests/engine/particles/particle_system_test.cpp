/*
 * Spawns particle systems from inline scene text, moves time on by frames or by hand, and checks
 * when they stop, how many particles live and where one ends up. Playback is judged for a whole
 * tree, so what the root reports depends on the systems below it. A listener component beside the
 * root counts its stop callbacks.
 */
#include "engine/particles/particle_system.h"

#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;

struct StopCounter : Component, IParticleStopListener {
    void OnParticleSystemStopped() override { ++count; }
    int count = 0;
};

using ParticleSystemTest = EngineFixture;

TEST_F(ParticleSystemTest, ReportsItsStopOnceTheLastChildParticleIsGone) {
    auto& system = Spawn<ParticleSystem>(R"(
components: {ParticleSystem: {playOnEnable: false, burst: 3, lifetime: 0.2}}
children: [{components: {ParticleSystem: {delay: 0.3, burst: 1, lifetime: 0.5}}}])");
    const auto& stops = *system.GetObject().AddComponent<StopCounter>();
    const RandomStream before = Random::State();
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    StepSeconds(0.7);
    // The root's own particles die at 0.2, but the child's starts at 0.3 and lives until 0.8, so
    // at 0.7 the tree still plays.
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(stops.count, 0);
    StepSeconds(1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops.count, 1);
    // Equal next draws show that playing took nothing from the shared random stream.
    EXPECT_EQ(RandomStream(before).Next(), Random::State().Next());
}

TEST_F(ParticleSystemTest, WorldParticlesAreLeftBehindAndFollowTheScale) {
    auto& system = Spawn<ParticleSystem>(
        "{scale: 2, components: {ParticleSystem: {burst: 1, lifetime: 9, shape: Cone, angle: 0, speed: 1, space: "
        "World}}}");
    system.Simulate(0);
    system.GetTransform().SetPosition({50, 0, 0});
    // Speed 1 under scale 2 carries the particle to z = 2, while the emitter's move to x = 50 must
    // not drag it along.
    system.Simulate(1);
    StepSeconds(1);  // Stepped by hand, it ignores the frames.
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_LT(glm::distance(system.Particles()[0].position, Vector3(0, 0, 2)), 1e-3f);
}

TEST_F(ParticleSystemTest, LoopKeepsItsRateAndItsLimit) {
    auto& system =
        Spawn<ParticleSystem>("components: {ParticleSystem: {loop: true, rate: 10, lifetime: 9, maxParticles: 15}}");
    StepSeconds(1.05);
    // 1.05 seconds at rate 10 make 10.5, of which 10 are whole; 3.05 seconds would make 30, but
    // the limit holds at 15.
    EXPECT_EQ(system.Particles().size(), 10u);
    StepSeconds(2);
    EXPECT_EQ(system.Particles().size(), 15u);
}

TEST_F(ParticleSystemTest, TreeWaitsForSystemsInGroupsButNotForDisabledOnes) {
    auto& root = Spawn<ParticleSystem>(R"(
components: {ParticleSystem: {playOnEnable: false}}
children:
  - {components: {ParticleSystem: {burst: 1, enabled: false}}}
  - children: [{components: {ParticleSystem: {burst: 1, lifetime: 1, playOnEnable: false}}}])");
    root.Play();
    StepSeconds(0.5);
    // The system inside the plain group lives 1 second, so the root waits at 0.5 and is done at
    // 1.5.
    EXPECT_TRUE(root.IsPlaying());
    StepSeconds(1);
    EXPECT_FALSE(root.IsPlaying());
}

}  // namespace
}  // namespace Testing
