/*
 * Runs an Animator on a small controller and reads the outcome in three ways: the current state,
 * the position of a single bone and the letters that clip events leave in a CallRecorder. The
 * fixture builds all of it for each test; the tests then set parameters, step frames and compare.
 * A frame is a sixtieth of a second, so frame counts translate directly into clip times and fades.
 * The last test needs no animator and only parses faulty controllers.
 */
#include "engine/animation/animator.h"

#include "call_recorder.h"
#include "engine/render/skinned_renderer.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using Testing::CallRecorder;

// The tests start in Move, the first state. A transition with a list needs all its conditions, so
// Attack is entered only while MoveSpeed is below 1. Die can be entered from any state but Glow,
// and Glow poses no bone but keys a field of the CallRecorder.
constexpr std::string_view CONTROLLER = R"(
parameters: {MoveSpeed: float, Variant: float, Pace: {float: 1}, Mode: int, Attack: bool, Damaged: trigger, Die: trigger}
states:
  Move: {blend: MoveSpeed, clips: {0: Idle, 8: Run}, loop: true}
  Attack: {choose: Variant, clips: [Bite, Whip], speed: Pace}
  Die: {}
  Glow: {}
transitions:
  - {from: any, to: Die, when: Die, except: Glow}
  - {from: Move, to: Attack, when: [Attack, MoveSpeed < 1], fade: 0.2}
  - {from: Attack, to: Move, when: not Attack, after: 1}
  - {from: Move, to: Glow, when: Mode == 2}
  - {from: Glow, to: Move, when: Mode != 2}
overlays:
  - {trigger: Damaged, clip: Hit, except: Die}
events:
  Run: {0: A, 0.5: B}
  Bite: {0.5: A, 1: B}
  Die: {0.5: [Hide, A]}
clips:
  Glow: {.: {CallRecorder.level: {0: 5, 0.5: 10}}}
)";

// Keeps plain pointers to components of the spawned object and its child, which the engine owns.
class AnimatorTest : public Testing::EngineFixture {
protected:
    AnimatorTest() {
        // Has to be written before the spawn, which refers to the controller by name.
        WriteAsset("Test.controller.yaml", CONTROLLER);
        animator =
            &Spawn<Animator>("{name: Rex, components: {Animator: {_controller: Test}, CallRecorder: {level: 1}}}");
        recorder = animator->GetComponent<CallRecorder>();

        // One bone, which each clip holds at an x of its own.
        auto model = std::make_shared<Model>();
        model->skeleton.bones.push_back({"Root"});
        // Each clip holds its x throughout, so the bone's x tells which clips play and at what
        // weight. Run sits at 8 both here and in the blend, so in Move the x equals MoveSpeed.
        const std::tuple<const char*, float, float> clips[] = {
            {"Idle", 2, 0}, {"Run", 0.5f, 8}, {"Bite", 1, 20}, {"Whip", 3, 30}, {"Hit", 0.2f, 100}};
        for (const auto& [name, length, x] : clips) {
            model->clips.push_back({name, length, {{.times = {0}, .values = {Vector4(x, 0, 0, 0)}}}});
        }
        renderer = CreateObject("Body", &animator->GetTransform())->AddComponent<SkinnedRenderer>();
        renderer->SetModel(model);
    }

    bool IsIn(std::string_view state) { return animator->CurrentState().nameHash == Animator::StringToHash(state); }
    // The fourth column of the bone's matrix holds its translation.
    float BoneX() { return renderer->PoseBones()[0][3].x; }

    Animator* animator = nullptr;
    CallRecorder* recorder = nullptr;
    SkinnedRenderer* renderer = nullptr;
};

TEST_F(AnimatorTest, BlendsChoosesAndCrossFades) {
    animator->SetFloat("MoveSpeed", 2);
    Step(20);
    // A speed of 2 is a quarter of the way from Idle to Run, so x is 0.25 * 8 = 2 and the length
    // 0.75 * 2 + 0.25 * 0.5 = 1.625 seconds.
    EXPECT_FLOAT_EQ(BoneX(), 2);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1.625f);

    animator->SetBool("Attack", true);
    Step(20);
    EXPECT_TRUE(IsIn("Move"));

    animator->SetFloat("MoveSpeed", 0);
    animator->SetFloat("Variant", 1);
    Step(6);
    EXPECT_TRUE(IsIn("Attack"));
    // Six frames are half of the 0.2 second fade, so x is midway between Idle at 0 and Whip at 30.
    EXPECT_NEAR(BoneX(), 15, 0.01f);
    // The clip is chosen on entering the state; a later change of Variant does not swap it, so x
    // goes on to 30 and not to Bite's 20.
    animator->SetFloat("Variant", 0);
    Step(12);
    EXPECT_FLOAT_EQ(BoneX(), 30);
}

TEST_F(AnimatorTest, TimePassesOneAtTheProductOfTheSpeeds) {
    animator->Play("Attack");
    animator->SetBool("Attack", true);
    animator->SetFloat("Pace", 2);
    animator->SetSpeed(1.5f);
    Step(60);
    // One second at 2 * 1.5 gives a time of 3. The length counts only the state's own speed: 1 / 2
    // = 0.5. Bite does not loop, so its events fire once although the time runs past 1.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 3, 0.001f);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.5f);
    EXPECT_EQ(recorder->Take(), "AB");

    // Starting at 0.6 skips A. Each frame adds 0.05, so six frames reach 0.9, still short of the
    // transition's "after: 1", and twelve pass it.
    animator->Play("Attack", 0.6f);
    animator->SetBool("Attack", false);
    Step(6);
    EXPECT_TRUE(IsIn("Attack"));
    Step(6);
    EXPECT_TRUE(IsIn("Move"));
    EXPECT_EQ(recorder->Take(), "B");
}

TEST_F(AnimatorTest, EventsFireOnEveryLoopAtAnySpeed) {
    animator->SetFloat("MoveSpeed", 8);
    Step(40);
    // Forty frames are one and a third rounds of the half-second Run.
    EXPECT_EQ(recorder->Take(), "ABA");
    animator->SetSpeed(90);
    Step();
    // One frame at speed 90 covers 1.5 seconds, three rounds of Run, and each of them still gives
    // its B and its A in order.
    EXPECT_EQ(recorder->Take(), "BABABA");
}

TEST_F(AnimatorTest, ATriggerWaitsToBeConsumedAndWrongNamesOrKindsDoNothing) {
    animator->SetFloat("Die", 1);
    animator->SetTrigger("Attack");
    animator->SetBool("Nonsense", true);
    animator->Play("Nonsense");
    Step();
    // MoveSpeed is 0, so if either of the first two calls had set its parameter, the state would
    // have changed.
    EXPECT_TRUE(IsIn("Move"));

    animator->SetInteger("Mode", 2);
    Step();
    animator->SetTrigger("Die");
    // Glow is excepted from the transition to Die, so the trigger stays set. Once Mode leads back
    // to Move, it takes effect.
    Step(5);
    EXPECT_TRUE(IsIn("Glow"));
    animator->SetInteger("Mode", 0);
    Step(2);
    EXPECT_TRUE(IsIn("Die"));
    animator->Play("Move");
    Step(2);
    // The trigger was used up on the way into Die; still set, it would lead there again.
    EXPECT_TRUE(IsIn("Move"));
}

TEST_F(AnimatorTest, AnOverlayAddsToTheStateWithoutCuttingIt) {
    animator->Play("Attack");
    animator->SetBool("Attack", true);
    Step(25);
    animator->SetTrigger("Damaged");
    Step();
    // Bite's 20 plus Hit's 100. Hit lasts 12 frames, so 40 frames later only Bite is left, and the
    // events show that Bite ran on undisturbed.
    EXPECT_FLOAT_EQ(BoneX(), 120);
    Step(40);
    EXPECT_FLOAT_EQ(BoneX(), 20);
    EXPECT_EQ(recorder->Take(), "AB");

    animator->SetTrigger("Die");
    animator->SetTrigger("Damaged");
    Step();
    // Die poses no bone and shuts out the overlay, so the x is 0 and not 100.
    EXPECT_FLOAT_EQ(BoneX(), 0);
}

TEST_F(AnimatorTest, DisablingFreezesAndReactivatingResets) {
    animator->SetFloat("Pace", 3);
    animator->SetTrigger("Die");
    Step(12);
    animator->SetEnabled(false);
    Step(60);
    animator->SetEnabled(true);
    // Twelve frames of a state without a clip, which lasts one second; the 60 disabled frames do
    // not count.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.2f, 0.001f);

    // The first event hides the object, which drops the second.
    Step(30);
    EXPECT_FALSE(animator->GetObject().IsActiveSelf());
    EXPECT_EQ(recorder->Take(), "");

    animator->SetTrigger("Die");
    Step();
    animator->SetBool("Attack", true);
    animator->GetObject().SetActive(true);
    Step();
    // Reactivation starts again from the first state, and the Die trigger set while hidden is
    // gone, or Die would have come first. The bool set just before activation holds, while Pace is
    // back at the controller's 1.
    EXPECT_TRUE(IsIn("Attack"));
    EXPECT_EQ(animator->GetFloat("Pace"), 1);

    animator->SetEnabled(false);
    animator->GetObject().SetActive(false);
    animator->GetObject().SetActive(true);
    animator->SetEnabled(true);
    Step(2);
    // The reset also reaches a disabled animator: had the Attack bool stayed set, the state would
    // be Attack.
    EXPECT_TRUE(IsIn("Move"));
}

TEST_F(AnimatorTest, StatesKeyPropertiesAndPutThemBack) {
    animator->SetInteger("Mode", 2);
    Step(15);
    // A quarter of a second is halfway between the keys 5 and 10. Past the last key the value
    // stays at 10, and leaving the state restores the 1 from the spawn.
    EXPECT_NEAR(recorder->level, 7.5f, 0.001f);
    Step(30);
    EXPECT_EQ(recorder->level, 10);
    animator->SetInteger("Mode", 0);
    Step();
    EXPECT_EQ(recorder->level, 1);
}

TEST_F(AnimatorTest, AControllerCanBeAssignedAtRunTime) {
    const Asset<AnimatorController> shared = animator->Controller();
    animator->SetController(nullptr);
    animator->SetTrigger("Die");
    Step();
    // Without a controller there is no state, and a trigger set now is not kept for the next
    // controller: the state below is Attack and not Die.
    EXPECT_EQ(animator->CurrentState().nameHash, 0);

    animator->SetController(shared);
    animator->SetBool("Attack", true);
    Step();
    EXPECT_TRUE(IsIn("Attack"));
}

TEST_F(AnimatorTest, FaultsInAControllerNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"transitions: [{from: A, to: B}]", "bad:2: unknown state 'B'"},
        {"transitions: [{from: A, to: A, when: Speed > 1}]", "bad:2: unknown parameter 'Speed'"},
        {"parameters: {Speed: real}", "bad:2: a parameter is"},
        {"events: {B: {0: Hit}}", "bad:2: nothing plays the clip 'B'"},
        {"clips: {A: {.: {scale: {0 wobble: 1}}}}", "bad:2: unknown ease 'wobble'"},
        {"clips: {A: {.: {CallRecorder.shine: 1}}}", "bad:2: unknown property"},
    };
    for (const auto& [text, message] : cases) {
        const ContentNode node = ContentNode::Parse(std::string("states: {A: {}}\n") + text, "bad");
        EXPECT_THAT([&] { AnimatorController::Parse(node); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
