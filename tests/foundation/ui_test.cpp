/*
 * Runs the interface pieces inside a stepped engine: views and buttons, toasts, loading screens,
 * safe-area fitting and animated graphics. Most tests spawn a small scene from text or call a
 * static Show or Hide, step some frames and then read the resulting scene objects. Callbacks made
 * by Note append to one string, which reveals both their order and the ones that were dropped. A
 * full-screen button serves as the thing beneath, so a press on it tells whether something above
 * catches the pointer.
 */
#include "engine/platform/browser.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "foundation/ui/assign_helper.h"
#include "foundation/ui/loading/simple_loading.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "foundation/ui/toast/simple_toast_message_view.h"
#include "foundation/ui/ui_generator_settings.h"
#include "foundation/ui/widgets/ui_particle.h"
#include "support/engine_fixture.h"
#include "support/finger.h"

namespace Quillane {
namespace {

using Engine::Vector2;
using Engine::Vector4;
using Testing::Finger;

// Counts presses of its own button and ignores events from others. The field has the same name as
// the button's object in SpawnShop.
class CountingView : public UIBase {
public:
    void OnButtonEvent(Engine::Button& button) override { clicks += BTN_Buy == &button ? 1 : 0; }

    int clicks = 0;

private:
    Engine::Ref<Engine::Button> BTN_Buy;

    ENGINE_COMPONENT(CountingView, UIBase, BTN_Buy)
};

ENGINE_REGISTER(CountingView)

class UITest : public Testing::EngineFixture {
protected:
    /// A screen that is one big button.
    CountingView& SpawnShop() {
        // One press has three effects to check: the view's handler, the click animation and the
        // opened address.
        return Spawn<CountingView>(R"(
            rect: fill
            components: {Canvas: {order: 10}, CountingView: {}}
            children:
              - name: BTN_Buy
                components:
                  Button: {calls: [OnClickButton]}
                  SimpleClickAnimation: {}
                  SimpleOpenURLBtn: {button: ., url: "https://example.org/terms"})");
    }

    // Returns a reference into the live scene, so it must not be used after the object is
    // destroyed.
    template <class T>
    static T& At(std::string_view path) {
        return *Engine::Ref(Engine::Ref(Engine::Scene::Find(path))->GetComponentInChildren<T>(true));
    }

    static float ToastAlpha() { return At<Engine::CanvasGroup>("SimpleToastMessageView").Alpha(); }
    static float OverlayAlpha() { return At<Engine::CanvasGroup>("SimpleLoadingView/Overlay").Alpha(); }

    // The text is copied into the callback, but the test object is captured by pointer, so the
    // callback must not run after the test.
    std::function<void()> Note(std::string call) {
        return [this, call] { calls += call; };
    }

    std::string calls;
};

TEST_F(UITest, APressReachesTheViewTheBounceAndTheAddress) {
    const CountingView& shop = SpawnShop();
    const Engine::Transform& button = *shop.GetTransform().Children().front();
    finger.Press(button);
    EXPECT_EQ(shop.clicks, 1);
    EXPECT_THAT(Engine::Browser::Opened(), testing::ElementsAre("https://example.org/terms"));
    Step(3);
    // Pressed again while the first bounce is still under way. Starting from the enlarged scale
    // would carry the button past 1.2.
    finger.Press(button);
    Step(4);
    EXPECT_NEAR(button.LocalScale().x, 1.2f, 0.01f) << "the second bounce starts from the original scale";
    // Switching the object off in the middle of a bounce must bring the original scale back
    // instead of freezing the enlarged one.
    button.GetObject().SetActive(false);
    button.GetObject().SetActive(true);
    Step();
    EXPECT_EQ(button.LocalScale().x, 1);
}

TEST_F(UITest, OnlyTheMountedViewCanBeUnmounted) {
    CountingView* first = &SpawnShop();
    CountingView* second = &SpawnShop();
    AssignHelper::MountUI(first);
    AssignHelper::MountUI(second);
    // The second view has replaced the first, so this late call from the first must not unmount
    // it.
    AssignHelper::UnmountUI(first);
    ExpectError("AssignHelper.MountUI]");
    // A refused mount leaves the mounted view in place.
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_EQ(AssignHelper::MountedUI(), second);
    AssignHelper::UnmountUI(second);
    EXPECT_EQ(AssignHelper::MountedUI(), nullptr);
}

TEST_F(UITest, EveryWidgetPrefixNamesAClassOfTheEngine) {
    for (const TokenData& token : UIGeneratorSettings::Instance()->TokenDataList()) {
        // The class called Label is registered with the engine as Text, and SceneObject is no
        // component, so both need special treatment.
        const std::string name = token.ClassName == "Label" ? "Text" : token.ClassName;
        EXPECT_TRUE(name == "SceneObject" || Engine::ComponentType::Find(name)) << name;
    }
}

TEST_F(UITest, AToastRisesStaysAndFadesWithoutCatchingThePointer) {
    const CountingView& shop = SpawnShop();
    SimpleToastMessage::Show("first", Note("first"));
    // Replaces the first toast, whose callback is then never run. The empty text below is ignored
    // and leaves this toast on screen.
    SimpleToastMessage::Show("second", Note("second"));
    SimpleToastMessage::Show("", Note("empty"));
    const auto& item = At<Engine::RectTransform>("SimpleToastMessageView/Place/Align/Item");
    EXPECT_EQ(At<Engine::Label>("SimpleToastMessageView").GetText(), "second");
    StepSeconds(2.2);
    EXPECT_EQ(ToastAlpha(), 1);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(0, 50));
    // The tap lands on the toast itself, yet the button beneath has to receive it.
    finger.Tap(item.Position());
    EXPECT_EQ(shop.clicks, 1);
    StepSeconds(0.4);
    EXPECT_EQ(ToastAlpha(), 0);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(0, 120));
    EXPECT_EQ(calls, "second");
}

TEST_F(UITest, AToastRisesNoFurtherThanItsEndsWhateverItsCurve) {
    // This call creates the view, so its curve can be exchanged before the toast under test is
    // shown.
    SimpleToastMessage::Show("first");
    *At<SimpleToastMessageItemView>("SimpleToastMessageView").FindField<Engine::Curve>("_curve") = Overshooting();
    SimpleToastMessage::Show("second");
    const auto& item = At<Engine::RectTransform>("SimpleToastMessageView/Place/Align/Item");
    const auto [lowest, highest] = RangeOfY(item, 3);
    // The lower and upper ends of the toast's path are 0 and 120; an overshooting curve must not
    // carry it beyond them.
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 120);
}

TEST_F(UITest, AToastShownByACallbackCanStillBeReplaced) {
    SimpleToastMessage::Show("first", [&] { SimpleToastMessage::Show("second", Note("second")); });
    StepSeconds(3.5);
    // The second toast, shown from the first one's callback, is still on screen here. Its course
    // must stop completely, or it would fade the third one too early.
    SimpleToastMessage::Show("third");
    StepSeconds(2);
    EXPECT_EQ(ToastAlpha(), 1);
    // The second toast was replaced before its end, so its callback is dropped.
    EXPECT_EQ(calls, "");
}

TEST_F(UITest, TheSpinnerTurnsClockwiseAndBlocksThePointerUntilHiddenOnce) {
    SpawnShop();
    SimpleLoading::ShowPartsOfScreen();
    // Shows are not counted: the single hide below is enough after two of them.
    SimpleLoading::ShowPartsOfScreen();
    Step(14);
    // A clockwise quarter turn is -90 degrees about z, which reads as 270.
    EXPECT_NEAR(At<Engine::Transform>("SimpleLoadingView/Spinner/Icon").LocalEulerAngles().z, 270, 0.1f);
    EXPECT_FALSE(Finger::CanPress("BTN_Buy"));
    SimpleLoading::HidePartsOfScreen();
    EXPECT_TRUE(Finger::CanPress("BTN_Buy"));
}

TEST_F(UITest, TheOverlayDisplacesTheSpinnerAndReversesFromWhereItIs) {
    SimpleLoading::ShowPartsOfScreen();
    SimpleLoading::ShowFullOfScreen(Note("shown "));
    // The spinner cannot come back while the overlay is up.
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    Step(6);
    // Cuts the fade-in short, which runs its callback at once. The second hide finds a fade-out
    // already running, calls back immediately and does not restart it.
    SimpleLoading::HideFullOfScreen(Note("hidden "));
    SimpleLoading::HideFullOfScreen(Note("again "));
    EXPECT_EQ(calls, "shown again ");
    Step(12);
    // Six of 15 frames brought the overlay to 0.4. The fade-out starts from there, and after 12 of
    // its 15 frames a fifth is left: 0.08.
    EXPECT_NEAR(OverlayAlpha(), 0.4f * 0.2f, 1e-4f);
    Step(5);
    EXPECT_EQ(calls, "shown again hidden ");
    EXPECT_FALSE(Engine::Scene::Find("SimpleLoadingView/Overlay")->IsActiveSelf());
}

TEST_F(UITest, AFadesCallbackMayStartTheNextFade) {
    // The callback starts the opposite fade from inside the end of its own, so the finished fade
    // must not overwrite the new one.
    SimpleLoading::ShowFullOfScreen([&] { SimpleLoading::HideFullOfScreen(Note("a")); });
    StepSeconds(0.6);
    EXPECT_EQ(calls, "a");

    // The same when the callback runs because its fade is cut short.
    SimpleLoading::ShowFullOfScreen([&] { SimpleLoading::ShowFullOfScreen(Note("c")); });
    // Cutting the show short runs its callback, which shows the overlay again during this very
    // call. That newer show wins: b is called, then c, and the overlay ends up visible.
    SimpleLoading::HideFullOfScreen(Note("b"));
    StepSeconds(0.6);
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_EQ(OverlayAlpha(), 1);
}

TEST_F(UITest, WithoutTheirContentTheToastIsSilentAndTheOverlayCallsBackAtOnce) {
    // Replaces both views with an object that has none of the expected content.
    for (const char* file : {"SimpleToastMessageView.yaml", "SimpleLoadingView.yaml"}) {
        WriteAsset(file, "name: Empty");
    }
    WriteAsset("Quillane/SimpleLoadingSettings.settings.yaml", "nonsense: 1");
    AllowError("nonsense");
    AllowError("[ObjectUtil.Instantiate]");
    ExpectError("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    ExpectError("[SimpleLoading.InitSettings]");
    ExpectError("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
    SimpleToastMessage::Show("unseen", Note("toast"));
    SimpleLoading::ShowFullOfScreen(Note("overlay"));
    // The overlay calls back even when it cannot be shown, so code waiting for the fade goes on.
    // The toast drops its callback.
    EXPECT_EQ(calls, "overlay");
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
}

TEST_F(UITest, FittersFollowTheSafeAreaEdgeByEdge) {
    // On this screen the safe area used below spans 100 to 200 of 400 across and 100 to 600 of 800
    // up, so its edges lie at 0.25, 0.5, 0.125 and 0.75.
    Engine::Screen::SetSize({400, 800});
    // The values are the lower-left and upper-right anchors. Without a type just the bottom and
    // top edges are fitted, and type 5 fits left and top. An outer fitter for one edge covers the
    // strip outside the safe area, such as 0.75 to 1 for Top.
    const std::pair<const char*, Vector4> cases[] = {{"{}", {0, 0.125f, 1, 0.75f}},
                                                     {"{type: None}", {0, 0, 1, 1}},
                                                     {"{type: 5}", {0.25f, 0, 1, 0.75f}},
                                                     {"{type: Top, isOuter: true}", {0, 0.75f, 1, 1}},
                                                     {"{type: Left, isOuter: true}", {0, 0, 0.25f, 1}},
                                                     {"{type: Horizontal, isOuter: true}", {0.25f, 0, 0.5f, 1}}};
    for (const auto& [fields, anchors] : cases) {
        // Clears the area left by the previous case, so the fitter starts without one and has to
        // react to the change.
        Engine::Screen::SetSafeArea(std::nullopt);
        const auto& rect =
            Spawn(std::string("{rect: fill, components: {SafeAreaFitter: ") + fields + "}}").GetRectTransform();
        Step();
        Engine::Screen::SetSafeArea(Engine::Rect{100, 100, 100, 500});
        Step();
        EXPECT_EQ(Vector4(rect.AnchorMin(), rect.AnchorMax()), anchors) << fields;
    }
}

TEST_F(UITest, FollowersAppearAFrameLateAndVanishAtOnce) {
    const Engine::SceneObject& root = Spawn(R"(
        children:
          - {name: Follower, active: false}
          - {name: Leader, components: {VisibleFollower: {followers: [../Follower]}}})");
    // Takes the last component on the leader, which is the follower script from the scene text.
    auto& leader = *root.Find("Leader")->Components().back();
    leader.SetEnabled(false);
    Step(2);
    EXPECT_FALSE(root.Find("Follower")->IsActiveSelf());
    leader.SetEnabled(true);
    Step();
    EXPECT_TRUE(root.Find("Follower")->IsActiveSelf());
    // No step follows: hiding takes effect inside this call, whereas showing above needed a frame.
    leader.GetObject().SetActive(false);
    EXPECT_FALSE(root.Find("Follower")->IsActiveSelf());
}

TEST_F(UITest, AFlowingImageScrollsOnFromItsOwnRectangle) {
    const auto& image = Spawn<Engine::RawImage>(
        "{rect: fill, components: {RawImage: {uv: [1, 1, 2, 2]}, FlowingRawImage: {rawImage: .}}}");
    Step(60);
    // In one second the image scrolls by -0.1 across and 0.1 up. The offset is added to its own
    // corner at (1, 1), not to the origin.
    EXPECT_LT(glm::distance(image.UvRect().Min(), Vector2(0.9f, 1.1f)), 1e-4f);
}

TEST_F(UITest, UIParticlesBecomeQuadsAndAreSteppedOncePerFrame) {
    // Size 20 and stretch 2, turned by 90 degrees, give a quad that reaches 10 to either side and
    // 20 up and down.
    auto& graphic = Spawn<UIParticle>(R"(
        rect: fill
        components:
          ParticleSystem: {burst: 1, lifetime: 1, size: 20, stretch: 2, rotation: 90, drift: [60, 0, 0],
                           sheet: {enabled: true, tiles: [2, 2]}}
          UIParticle: {})");
    Step(5);
    const std::vector<Engine::DrawVertex> corners = graphic.GetMesh().corners;
    ASSERT_EQ(corners.size(), 4U);
    // Five frames of drift at 60 units a second move the centre by 5. Stepping the particles twice
    // per frame would move it by 10.
    EXPECT_LT(glm::distance(corners[0].position, Engine::Vector3(5 - 10, 20, 0)), 1e-3f);
    EXPECT_LT(glm::distance(corners[1].position, Engine::Vector3(5 + 10, 20, 0)), 1e-3f);
    // The first tile of a 2 by 2 sheet is the upper left one, as v counts upwards.
    EXPECT_EQ(Vector4(corners[0].uv, corners[2].uv), Vector4(0, 0.5f, 0.5f, 1));

    // By now 65 frames have passed, more than the particle's lifetime of one second, so the mesh
    // must be empty until Replay bursts again.
    Step(60);
    EXPECT_TRUE(graphic.GetMesh().corners.empty());
    graphic.Replay();
    Step();
    EXPECT_EQ(graphic.GetMesh().corners.size(), 4U);
}

}  // namespace
}  // namespace Quillane
