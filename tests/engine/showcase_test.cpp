/*
 * Runs animation, navigation, physics, particles and the user interface together in one scene. A
 * creature with a NavAgent walks round a rock into a trigger, whose listener starts the confetti,
 * while a scrolled list lies on the screen. The test steps until the confetti plays and compares
 * screenshots from before and after.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_fixture.h"
#include "support/screenshot.h"

namespace Testing {
namespace {

using namespace Engine;

// The rock spans x -2 to 2 and stands between the walker at z 9 and the finish at z -5.
constexpr std::string_view SCENE = R"(
children:
  - {name: Camera, position: [0, 26, -24], rotation: [50, 0, 0], components: {Camera: {background: "#8fc872", fieldOfView: 50}}}
  - {name: Ground, components: {NavGround: {polygons: [[[-9, -9], [9, -9], [9, 12], [-9, 12]]]}}}
  - {name: Rock, from: Props/Nest, layer: Obstacle, position: [0, 0, 2], components: {BoxCollider: {size: [4, 4, 4]}}}
  - name: Walker
    position: [-1, 0, 9]
    components: {NavAgent: {speed: 6}, SphereCollider: {radius: 1}}
    children:
      - components:
          SkinnedRenderer: {model: Models/Creatures/Parasaurolophus}
          Animator: {controller: Creatures/Controllers/Enemy}
  - {name: Finish, from: Effects/Confetti, position: [0, 0, -5], components: {SphereCollider: {radius: 1, isTrigger: true}}}
  - name: Screen
    components: {Canvas: {}}
    children:
      - name: List
        from: Kit/Panel
        rect: {anchor: bottom, pos: [0, 40], size: [700, 420]}
        components: {ScrollView: {content: Rows}, RectMask: {padding: 20}}
        children:
          - name: Rows
            rect: {anchor: fillTop}
            components: {VerticalLayout: {spacing: 16, padding: 30}, SizeFitter: {height: true}}
            children: [{from: Kit/Button}, {from: Kit/VideoButton}, {from: Kit/Bar}, {from: Kit/Card}, {name: Last, from: Kit/PriceButton}]
)";

// Expects a ParticleSystem on its own object, and reacts only to colliders whose object has a
// NavAgent.
class FinishLine : public Component, public ITriggerListener {
    void OnTriggerEnter(Collider* other) override {
        if (other->GetComponent<NavAgent>()) GetComponent<ParticleSystem>()->Play();
    }
};

using ShowcaseTest = EngineFixture;

// All the modules in one scene. Set TARNWICK_SCREENSHOTS to look at it.
TEST_F(ShowcaseTest, ACreatureWalksRoundAnObstacleIntoConfettiBehindAScrolledList) {
    WriteAsset("Showcase.scene.yaml", SCENE);
    Scene::Load("Showcase");
    Step();
    const auto* confetti = Scene::Find("Finish")->AddComponent<FinishLine>()->GetComponent<ParticleSystem>();
    const Transform& walker = Scene::Find("Walker")->GetTransform();
    const Bitmap before = Screenshot("ShowcaseStart");

    // The last button starts outside the visible part of the list, so it cannot be pressed until
    // it is scrolled to.
    EXPECT_FALSE(Finger::CanPress("Last"));
    finger.ScrollTo("Last");
    EXPECT_TRUE(Finger::CanPress("Last"));

    walker.GetObject().GetComponentInChildren<Animator>()->SetFloat("MoveSpeed", 2);
    // The goal lies beyond the finish, so the way there leads through the trigger.
    walker.GetComponent<NavAgent>()->SetDestination({0, 0, -8});
    float widest = 0;
    ASSERT_TRUE(StepUntil([&] {
        widest = std::max(widest, std::abs(walker.Position().x));
        return confetti->IsPlaying();
    }));
    // A straight walk from x -1 to 0 would stay within 1; more than 2 means that it went round the
    // rock.
    EXPECT_GT(widest, 2);

    // Gives the confetti time to spread before the second picture.
    StepSeconds(0.3);
    EXPECT_FALSE(std::ranges::equal(Screenshot("ShowcaseEnd").Pixels(), before.Pixels()));
}

}  // namespace
}  // namespace Testing
