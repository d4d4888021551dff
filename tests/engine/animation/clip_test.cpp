/*
 * Tests the two players that animate objects from data: ClipPlayer with the clips of a popup, and
 * TimelinePlayer with a timeline that drives several children at once. Each test spawns its
 * objects from YAML, starts a player, steps frames of a sixtieth of a second and compares the
 * keyed members. CallRecorders collect events and signals as letters, so their order and number
 * can be checked together.
 */
#include "call_recorder.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;
using Testing::CallRecorder;

using ClipTest = Testing::EngineFixture;

// The panel starts inactive and away from the origin, so that the tests can see a clip activate it
// and see offset.y work relative to its place instead of replacing it.
constexpr std::string_view POPUP = R"(
name: Popup
components:
  CanvasGroup: {}
  CallRecorder: {}
  ClipPlayer:
    _clips:
      Show:
        .: {alpha: {0: 0, 0.5: 1}, interactable: {0: false, 1: true}, CallRecorder.tint.a: {0: 0, 1: 0.5}}
        Panel: {scale: {0: 0, 1 outBack: 1}, offset.y: {0: -80, 1: 0}, active: true}
        events: {0: A, 1: B}
      Spin: {loop: true, Panel: {rotation.x: {0: 0, 1: 360}}, events: {1: A}}
      Broken: {Nowhere: {scale: {0: 1, 1: 2}}}
children:
  - {name: Panel, active: false, position: [3, 40, 0]}
)";

TEST_F(ClipTest, AClipShowsAtOnceAndEndsOnItsLastKeys) {
    ClipPlayer& player = Spawn<ClipPlayer>(POPUP);
    const CanvasGroup& group = *player.GetComponent<CanvasGroup>();
    CallRecorder& recorder = *player.GetComponent<CallRecorder>();
    Transform& panel = *player.GetTransform().Find("Panel");
    EXPECT_FALSE(player.Play("Hide"));
    ASSERT_TRUE(player.Play("Show"));
    EXPECT_EQ(player.ClipLength("Show"), 1);
    // No frame has passed since Play, so the first keys are applied by Play itself: the panel is
    // already active, and at 40 - 80 = -40.
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_TRUE(panel.GetObject().IsActiveSelf());
    EXPECT_EQ(panel.LocalPosition(), Vector3(3, -40, 0));

    Step(45);
    // At 0.75 seconds outBack has overshot its final 1. A bool does not blend, so interactable
    // waits for its key at 1.
    EXPECT_GT(panel.LocalScale().x, 1.02f);
    EXPECT_FALSE(group.Interactable());
    Step(16);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(group.Interactable());
    EXPECT_EQ(panel.LocalScale(), Math::ONE);
    EXPECT_EQ(panel.LocalPosition(), Vector3(3, 40, 0));
    EXPECT_EQ(recorder.tint, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(recorder.Take(), "AB");

    // An offset starts from wherever someone else has put the object since.
    panel.SetLocalPosition({0, 500, 0});
    player.Play("Show");
    Step(10);
    // Restarts the clip midway, with the panel near 433. The offset still has to count from 500,
    // or each interruption would shift the panel further.
    player.Play("Show");
    Step(61);
    EXPECT_EQ(panel.LocalPosition(), Vector3(0, 500, 0));
}

TEST_F(ClipTest, ALoopRunsUntilItIsStopped) {
    ClipPlayer& player = Spawn<ClipPlayer>(POPUP);
    player.Play("Spin");
    Step(145);
    // 145 frames are 2 full turns and 150 degrees.
    EXPECT_LT(Math::Angle(player.GetTransform().Find("Panel")->LocalRotation(), Math::Euler(150, 0, 0)), 0.1f);
    player.Stop();
    Step(60);
    // One A for each of the two completed rounds; without the stop, the next 60 frames would have
    // added a third.
    EXPECT_EQ(player.GetComponent<CallRecorder>()->Take(), "AA");
}

TEST_F(ClipTest, AMissingObjectIsReportedOnce) {
    ExpectError("'Nowhere' below Popup");
    Spawn<ClipPlayer>(POPUP).Play("Broken");
    Step(10);
    EXPECT_EQ(CountLogLines("Nowhere"), 1);
}

TEST_F(ClipTest, ATimelinePlaysPausesRewindsAndHolds) {
    WriteAsset("Hatch.timeline.yaml", R"(
properties: {Egg: {position.x: {0: 0, 2: 20}}}
activation: {Egg: [0, 1], Rex: [1, 2]}
particles: {Sparks: [0.5, 1.5]}
animators: {Rex: {1: Roar, 1.5: {Mood: 3}}}
signals: {0: A, 2: B}
)");
    // Sparks carries a CallRecorder in place of a particle system: its Play and Stop note '>' and
    // '.' when the timeline reaches 0.5 and 1.5.
    TimelinePlayer& player = Spawn<TimelinePlayer>(R"(
name: Hatch
components: {TimelinePlayer: {_timeline: Hatch}, CallRecorder: {}}
children:
  - {name: Egg}
  - {name: Sparks, components: {CallRecorder: {}}}
  - {name: Rex, components: {Animator: {_controller: {parameters: {Mood: int}, states: {Idle: {}, Roar: {}}}}}}
)");
    const SceneObject& egg = *player.GetObject().Find("Egg");
    Animator& rex = *player.GetObject().Find("Rex")->GetComponent<Animator>();
    CallRecorder& signals = *player.GetComponent<CallRecorder>();
    CallRecorder& sparks = *player.GetObject().Find("Sparks")->GetComponent<CallRecorder>();
    EXPECT_EQ(player.Duration(), 2);

    player.Play();
    EXPECT_FALSE(rex.GetObject().IsActiveSelf());
    Step(45);
    player.Pause();
    Step(100);
    // 45 frames are 0.75 seconds at 10 units a second; the 100 paused frames add nothing.
    EXPECT_NEAR(egg.GetTransform().Position().x, 7.5f, 0.001f);
    EXPECT_EQ(sparks.Take(), ">");

    player.Play();
    Step(200);
    EXPECT_EQ(player.GetTime(), 2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(egg.IsActiveSelf());
    // Rex's range ends with the timeline itself, and the last moment is held, so it stays active
    // while the egg, whose range ended at 1, does not.
    EXPECT_TRUE(rex.GetObject().IsActiveSelf());
    EXPECT_EQ(rex.CurrentState().nameHash, Animator::StringToHash("Roar"));
    EXPECT_EQ(rex.GetInteger("Mood"), 3);
    EXPECT_EQ(sparks.Take(), ".");
    EXPECT_EQ(signals.Take(), "AB");

    player.Stop();
    player.SetTime(0);
    // Applies the state at time 0 without playing, so the egg is back but no signal fires. The
    // signal at 0 comes with the next Play.
    player.Evaluate();
    Step(5);
    EXPECT_TRUE(egg.IsActiveSelf());
    EXPECT_EQ(egg.GetTransform().Position().x, 0);
    EXPECT_EQ(signals.Take(), "");
    player.Play();
    Step();
    EXPECT_EQ(signals.Take(), "A");
}

}  // namespace
