/*
 * Tests the life of scene objects: the order of their callbacks, loading and destroying, the pose
 * of children under their parents, and changes made from within a callback. Probes write their
 * callbacks to one global journal, and most tests step the runtime and then compare what was
 * written since the last look. Hooks on the probes let a test interfere in the middle of a pass.
 */
#include "probe.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneObjectTest : public EngineFixture {
protected:
    // Empties the journal as it reads it, so each check sees only the calls since the one before.
    static std::vector<std::string> TakeCalls() { return std::exchange(Global<ProbeJournal>().calls, {}); }
};

TEST_F(SceneObjectTest, RunsCallbacksInOrderOverALife) {
    SceneObject& root = Spawn(R"(
name: a
components: {Probe: {}}
children:
  - {name: b, startOrder: -1, components: {Probe: {}}}
  - {name: hidden, active: false, components: {Probe: {}}})");
    // "hidden" is not even woken while it is inactive.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Step();
    // The start order of -1 puts b first for Start alone; the updates keep the order of the tree.
    EXPECT_THAT(TakeCalls(), ElementsAre("b.Start", "a.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

    root.SetActive(false);
    // Active by itself but under an inactive root, it still gets no Awake.
    root.Find("hidden")->SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "b.OnDisable"));

    const Ref<Probe> probe = root.GetComponent<Probe>();
    Destroy(&root);
    // Destroying waits for the step, so the reference holds until then.
    EXPECT_TRUE(probe);
    Step();
    // No second OnDisable comes, as both were disabled when the root was switched off.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDestroy", "b.OnDestroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Add(1), std::logic_error);
}

TEST_F(SceneObjectTest, ObjectHiddenByItsOwnWakeStartsWhenShown) {
    SceneObject& object = Spawn("{name: a, active: false, components: {Probe: {}}}");
    object.GetComponent<Probe>()->onCall = [&](std::string_view call) {
        if (call == "Awake") object.SetActive(false);
    };
    object.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake"));
    object.SetActive(true);
    Step();
    // Awake is not repeated, and OnEnable comes only now because the object hid itself before it
    // was due.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneObjectTest, ExceptionInOneCallbackSparesTheRest) {
    // Calling through an empty reference throws, here out of the Update of a.
    Spawn<Probe>("{name: a, components: {Probe: {}}}").onCall = [](std::string_view call) {
        if (call == "Update") Ref<Probe>()->Add(1);
    };
    Spawn("{name: b, components: {Probe: {}}}");
    ExpectError("Probe on a: used a reference");
    Step();
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"b.Update", "a.LateUpdate"}));
}

TEST_F(SceneObjectTest, SceneLoadReplacesAllButTheKept) {
    WriteAsset("Next.scene.yaml", R"(
children:
  - {name: x, components: {Probe: {other: /y}}}
  - {name: y, components: {Probe: {}}})");
    const Ref<SceneObject> kept = CreateObject("kept");
    const Ref<SceneObject> dropped = CreateObject("dropped");
    Scene::KeepAcrossLoads(*kept);
    Scene::Load("Next");
    // The load is carried out in the step, not by the call to Load.
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // x names y before y has been read, so references must be bound after all objects exist.
    EXPECT_EQ(Scene::FindFirst<Probe>()->_other, Scene::Find("y")->GetComponent<Probe>());

    TakeCalls();
    GetRuntime().Quit();
    EXPECT_THAT(TakeCalls(), ElementsAre("x.Quit", "y.Quit"));
}

TEST_F(SceneObjectTest, AFirstSceneThatCannotBeLoadedEndsTheProgramAsAFailure) {
    ExpectError("Cannot load the scene");
    Scene::Load("Missing");
    Step();
    EXPECT_EQ(Application::RequestedExit(), EXIT_FAILURE);
}

TEST_F(SceneObjectTest, SuspensionHaltsTheGameButNotRealTime) {
    Spawn("{name: a, components: {Probe: {}}}");
    Step();
    TakeCalls();
    const double scaled = Time::Scaled();
    Runtime::SetSuspended(true);
    StepSeconds(1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(Time::Scaled(), scaled);
    // Counting from the scaled time works because both clocks agree until the suspension.
    EXPECT_NEAR(Time::Real(), scaled + 1, 1e-6);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseOnlyIfAsked) {
    Transform& parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}").GetTransform();
    Transform& child = Spawn("{position: [0, 0, 1]}").GetTransform();
    child.SetParent(&parent, false);
    // The offset (0, 0, 1) is doubled by the scale and turned by the yaw to (2, 0, 0), then added
    // to x = 10.
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-4f);
    EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3f);

    // Without the second argument the world pose is kept, so the child takes over the place (12,
    // 0, 0) and the scale 2.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(12, 0, 0)), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vector3(2));

    child.SetParent(&parent);
    ExpectError("Cannot give");
    // The child is already below this parent, so this would close a loop; it is refused and
    // nothing changes.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(SceneObjectTest, RectanglesFollowTheirParentEvenWhileInactive) {
    SceneObject& panel = Spawn(R"(
active: false
rect: {size: [400, 200]}
children:
  - {name: corner, rect: {anchor: topRight, pos: [-10, -20], size: [50, 30]}}
  - {name: inset, rect: {inset: [1, 2, 3, 4]}})");
    RectTransform& corner = panel.Find("corner")->GetRectTransform();
    panel.GetRectTransform().SetSize({600, 400});
    // The panel's upper right corner is now at (300, 200), and the offset (-10, -20) leads to
    // (290, 180).
    EXPECT_EQ(corner.Position(), Vector3(290, 180, 0));
    // The insets take 1 + 3 from the width of 600 and 2 + 4 from the height of 400.
    EXPECT_EQ(panel.Find("inset")->GetRectTransform().Size(), Vector2(596, 394));

    corner.SetPosition({0, 0, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-300, -200));
    corner.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The offset (-300, -200) stays as it was and now counts from the panel's centre instead of
    // its corner.
    EXPECT_EQ(corner.Position(), Vector3(-300, -200, 0));
}

TEST_F(SceneObjectTest, SwitchedBackOnByADisableCallbackEveryoneIsEnabledAnew) {
    auto& first = Spawn<Probe>("{name: a, components: {Probe: {}}, children: [{name: b, components: {Probe: {}}}]}");
    first.onCall = [&](std::string_view callback) {
        if (callback == "OnDisable") first.GetObject().SetActive(true);
    };
    TakeCalls();
    first.GetObject().SetActive(false);
    // Cleared so that no later OnDisable switches the object on again.
    first.onCall = nullptr;
    // The disabling pass still reaches b before either is enabled again.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "b.OnDisable", "b.OnEnable", "a.OnEnable"));
}

TEST_F(SceneObjectTest, DestroyCallbackMayMoveObjectsOutOfItsTreeAndIntoIt) {
    SceneObject& root = Spawn(R"(
children:
  - {name: late, components: {Probe: {}}}
  - {name: mover, components: {Probe: {}}}
  - {name: saved, components: {Probe: {}}})");
    const Ref late = root.Find("late");
    const Ref saved = root.Find("saved");
    const Ref joiner = &Spawn("{name: joiner, components: {Probe: {}}}");
    root.Find("mover")->GetComponent<Probe>()->onCall = [&](std::string_view callback) {
        if (callback != "OnDestroy") return;
        // late has had its OnDestroy by now, so moving out no longer saves it, while saved is
        // still ahead in the pass and survives.
        late->GetTransform().SetParent(nullptr);
        saved->GetTransform().SetParent(nullptr);
        joiner->GetTransform().SetParent(&root.GetTransform());
    };
    Destroy(&root);
    Step();

    auto calls = TakeCalls();
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with("OnDestroy"); });
    EXPECT_THAT(calls, ElementsAre("late.OnDestroy", "mover.OnDestroy", "joiner.OnDestroy"));
    EXPECT_FALSE(late);
    EXPECT_FALSE(joiner);
    EXPECT_TRUE(saved->GetComponent<Probe>()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace Testing
