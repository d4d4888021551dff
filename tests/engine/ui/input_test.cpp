/*
 * Drives the UI with a simulated finger and checks which object gets the press, drag or wheel and
 * what it does with it. The fixture's finger works in screen pixels while positions in the scene
 * are canvas units, two to a pixel, so a drag of 40 moves content by 80. NotingView and PressNoter
 * write down the events that reach them, in order, and SpawnList builds the nested scroll views
 * that most scrolling tests share. Motion only advances through Step and StepSeconds, so a test
 * has to step before it reads where a flick or wheel turn ended.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_listener.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::IsNear;

constexpr Vector2 MIDDLE{270, 480};

/// A view that notes what reaches it.
class NotingView : public Component, public IWidgetListener {
public:
    std::vector<std::string> notes;

private:
    // Noting the sender's name shows which widget an event came from as well as that it arrived.
    void OnButtonEvent(Button& button) override { notes.push_back(button.GetObject().Name()); }
    void OnToggleEvent(Toggle& toggle) override { notes.emplace_back(toggle.IsOn() ? "on" : "off"); }
    void Wave() { notes.emplace_back("wave"); }

    std::vector<Ref<Widget>> _widgets;

    // Makes the widget list and Wave reachable from scene text, where they are written as widgets:
    // [...] and calls: [Wave].
    ENGINE_COMPONENT(NotingView, Component, _widgets, Wave)
};
ENGINE_REGISTER(NotingView)

class PressNoter : public Component, public IPressHandler {
public:
    std::vector<std::string> notes;

private:
    void OnPointerDown(const PointerData&) override { notes.emplace_back("down"); }
    void OnPointerUp(const PointerData&) override { notes.emplace_back("up"); }
    void OnPointerClick(const PointerData&) override { notes.emplace_back("click"); }
};

class UIInputTest : public Testing::UIFixture {
protected:
    /// A column 1000 high in a window of 400, with a button at each end and a row that scrolls sideways.
    ScrollView& SpawnList() {
        SpawnScreen(R"({name: List, rect: {size: 400}, components: {ScrollView: {content: Column}, RectMask: {}},
            children: [{name: Column, rect: {anchor: fillTop, size: [0, 1000]}, children: [
            {name: First, rect: {anchor: fillTop, size: [0, 200]}, components: {Button: {}}},
            {name: Strip, rect: {anchor: fillTop, pos: [0, -200], size: [0, 200]},
             components: {ScrollView: {content: Row, direction: Horizontal}},
             children: [{name: Row, rect: {anchor: fillLeft, size: [900, 0]}}]},
            {name: Last, rect: {anchor: fillBottom, size: [0, 100]}, components: {Button: {}}}]}]})");
        // Both buttons raise the same counter, so tests compare totals over the whole list.
        for (const char* name : {"First", "Last"}) At<Button>(name).OnClick.Add(this, [this] { ++clicks; });
        Step();
        return At<ScrollView>("List");
    }

    static Vector2 PositionOf(std::string_view path) { return At<RectTransform>(path).AnchoredPosition(); }

    int clicks = 0;
};

TEST_F(UIInputTest, AClickReachesTheNearestViewThatHoldsTheWidget) {
    SpawnScreen(R"({name: Outer, components: {NotingView: {widgets: [Far, Near, Switch]}}, children: [
        {name: Inner, components: {NotingView: {widgets: [Near]}}, children: [
            {name: Far, rect: {pos: [-300, 0]}, components: {Button: {calls: [Wave]}}},
            {name: Near, rect: {}, components: {Button: {}},
             children: [{name: Gauge, components: {Image: {}, Slider: {}}}]},
            {name: Switch, rect: {pos: [300, 0]}, components: {Toggle: {whenOn: Tick}}, children: [{name: Tick}]}]}]})");
    EXPECT_FALSE(At("Tick").IsActiveSelf());
    // Far is listed only by Outer, so its event passes Inner by, while its call to Wave is
    // answered by Inner. Gauge is a slider on top of Near, and pressing it counts as pressing the
    // button below.
    for (const char* name : {"Far", "Gauge", "Switch"}) finger.Press(name);
    // Raising the event directly takes the same path to the listener as a finger does, which
    // accounts for the second "Near".
    At<Button>("Near").OnClick.Raise();

    EXPECT_THAT(At<NotingView>("Outer").notes, ElementsAre("Far", "on"));
    EXPECT_THAT(At<NotingView>("Inner").notes, ElementsAre("wave", "Near", "Near"));
    EXPECT_TRUE(At("Tick").IsActiveSelf());
}

TEST_F(UIInputTest, PointerUpGoesToThePressedObjectAndClicksOnlyOverIt) {
    SpawnScreen("{name: Pad, rect: {size: 200}, components: {Graphic: {}}}");
    // A reference to the component's own list, so that it shows what is added later.
    const auto& notes = At("Pad").AddComponent<PressNoter>()->notes;
    // The pad reaches 50 pixels from its centre. A drag of 200 ends outside and gives no click;
    // one of 30 ends inside and does.
    finger.Drag("Pad", {200, 0});
    finger.Drag("Pad", {30, 0});
    EXPECT_THAT(notes, ElementsAre("down", "up", "down", "up", "click"));
}

TEST_F(UIInputTest, AButtonThatVanishesUnderTheFingerIsNotClicked) {
    SpawnList();
    finger.Down(Testing::UITarget("First").Center());
    // Deactivating has to drop the press at once: the finger lifts while the button is gone, and
    // the button must not come back still pressed.
    At("First").SetActive(false);
    finger.Up();
    At("First").SetActive(true);
    EXPECT_FALSE(At<Button>("First").IsPressed());

    finger.Down(Testing::UITarget("First").Center());
    // Here the pressed object goes for good while the finger is down, so later moves and the
    // release must cope with a target that no longer exists.
    Destroy(&At("Screen"));
    finger.Move(MIDDLE);
    finger.Move({0, 0});
    finger.Up();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIInputTest, GroupsPassDownTheirThreeValuesIndependently) {
    SpawnScreen(R"({name: Behind, components: {Image: {}}},
        {name: Group, components: {CanvasGroup: {alpha: 0}}, children: [
            {components: {CanvasGroup: {}}, name: Inner, children: [{name: Go, components: {Button: {}}}]}]},
        {name: Caption, components: {Text: {text: Hello}}})");
    At<Button>("Go").OnClick.Add(this, [this] { ++clicks; });
    auto& group = At<CanvasGroup>("Group");
    // An alpha of 0 hides the button but does not stop clicks. Caption comes later and lies on
    // top, yet text does not take the hit.
    finger.Press("Go");
    EXPECT_EQ(clicks, 1);

    group.SetInteractable(false);
    // Tap goes to a point whatever is there, so it can show that the group still takes the hit
    // without producing a click.
    finger.Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(NameUnder(MIDDLE), "Go");
    EXPECT_EQ(finger.Obstacle("Go"), "it is not interactable");

    group.SetBlocksHits(false);
    // Only now does the hit fall through to what lies behind.
    EXPECT_EQ(NameUnder(MIDDLE), "Behind");
}

TEST_F(UIInputTest, CanvasOrderDecidesWhatIsHitAndADisabledCanvasIsNot) {
    SpawnScreen(R"({name: Raised, rect: {size: 100}, components: {Canvas: {order: 9}, Image: {}}},
        {name: Go, components: {Button: {}}})");
    auto& popup = *SpawnScreen("{name: Dim, components: {Image: {}}}", "order: 5").GetComponent<Canvas>();
    // A nested canvas is ranked by its own order, so 9 beats the popup's 5 although its parent
    // canvas lies below the popup.
    EXPECT_EQ(NameUnder(MIDDLE), "Raised");
    EXPECT_EQ(NameUnder({10, 10}), "Dim");
    // Press refuses to tap a covered widget and names the path of what covers it.
    EXPECT_THAT([this] { finger.Press("Go"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Screen/Raised")));

    popup.SetEnabled(false);
    At<Canvas>("Raised").SetEnabled(false);
    EXPECT_EQ(NameUnder(MIDDLE), "Go");
}

TEST_F(UIInputTest, HitsFollowRotationAndSkipWhatIsScaledAway) {
    SpawnScreen(R"({name: Bar, rect: {size: [400, 20]}, rotation: [0, 0, 45], components: {Image: {}}},
        {name: Gone, scale: 0, components: {Image: {}}})");
    // The bar reaches 100 pixels from the middle along the diagonal, and (60, 60) is about 85
    // away. The mirrored point is well off it, and Gone, which would be hit there at full scale,
    // must count as nothing.
    EXPECT_EQ(NameUnder(MIDDLE + Vector2(60, 60)), "Bar");
    EXPECT_THAT(NameUnder(MIDDLE + Vector2(60, -60)), IsEmpty());
}

TEST_F(UIInputTest, ButtonsInAListAreTappedButNotClickedByADragNorThroughTheMask) {
    SpawnList();
    finger.Press("First");
    // The finger ends within the button, 40 of 50 pixels from its centre, so only the scrolling
    // can have cancelled the click.
    finger.Drag("First", {0, 40});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(PositionOf("Column"), IsNear(0, 80));

    // Last sits at the bottom of a column of 1000 in a window of 400, where the mask cuts it off
    // from hits until it is scrolled in.
    EXPECT_FALSE(finger.CanPress("Last"));
    finger.ScrollTo("Last");
    finger.Press("Last");
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIInputTest, NestedViewsDivideDragsByDirection) {
    SpawnList();
    // The larger part of the movement picks the view, and the smaller part is dropped: the row
    // moves 100 units and the column not at all.
    finger.Drag("Strip", {-50, 10});
    finger.Drag("Strip", {-10, 30});
    EXPECT_THAT(PositionOf("Row"), IsNear(-100, 0));
    EXPECT_THAT(PositionOf("Column"), IsNear(0, 60));
    // A row of 900 in a window of 400 can travel 500, and 100 / 500 = 0.2.
    EXPECT_NEAR(At<ScrollView>("Strip").HorizontalPosition(), 0.2f, 0.001f);

    // The strip only scrolls sideways, so the wheel's turn goes on to the list around it.
    finger.TurnWheel("Strip", -1);
    StepSeconds(2);
    EXPECT_GT(PositionOf("Column").y, 200);
}

TEST_F(UIInputTest, AFlickCoastsOvershootsAndComesToRestAtTheEnd) {
    ScrollView& view = SpawnList();
    // The vertical position runs from 1 at the top to 0 at the end, so a value below 0 means an
    // overshoot.
    float lowest = 1;
    view.OnValueChanged.Add(this, [&](Vector2 position) { lowest = std::min(lowest, position.y); });
    finger.Flick("First", {0, 150});
    EXPECT_GT(view.Velocity().y, 0);
    StepSeconds(2);
    EXPECT_LT(lowest, 0);
    // The end is at 1000 - 400 = 600.
    EXPECT_THAT(PositionOf("Column"), IsNear(0, 600));
    EXPECT_EQ(view.Velocity(), Vector2(0));
}

TEST_F(UIInputTest, AWrittenPositionStopsTheMotionAndIsClampedThatFrame) {
    ScrollView& view = SpawnList();
    finger.Flick("First", {0, 60});
    // Written while the flick is still coasting and far out of range: one step must bring it to 0,
    // without springing back slowly.
    view.Content().SetAnchoredPosition({0, -500});
    Step();
    EXPECT_THAT(PositionOf("Column"), IsNear(0, 0));

    view.SetVerticalPosition(0.25f);
    Step(5);
    // A quarter from the end is 600 * (1 - 0.25) = 450. Five steps show that no leftover motion
    // carries it away.
    EXPECT_THAT(PositionOf("Column"), IsNear(0, 450));

    view.Content().SetSize({400, 100});
    Step();
    // Content smaller than the window has no room to scroll and rests at the top.
    EXPECT_THAT(PositionOf("Column"), IsNear(0, 0));
}

TEST_F(UIInputTest, SliderStretchesItsFillAndFollowsTheFinger) {
    SpawnScreen(R"({name: Bar, rect: {size: [400, 40]},
        components: {Slider: {fill: Fill, max: 10, value: 5, interactable: true}}, children: [{name: Fill}]})");
    auto& slider = At<Slider>("Bar");
    EXPECT_THAT(At<RectTransform>("Fill").Size(), IsNear(200, 40));
    finger.Drag("Bar", {50, 0});
    // A drag of 50 pixels is 100 of the bar's 400 units, a quarter of the range: 5 + 2.5.
    EXPECT_NEAR(slider.Value(), 7.5f, 0.001f);
    slider.SetValue(99);
    EXPECT_THAT(At<RectTransform>("Fill").Size(), IsNear(400, 40));
    // NaN passes through plain comparisons, so it needs a case of its own beside the clamped 99;
    // the fill is hidden for it.
    slider.SetValue(std::nanf(""));
    EXPECT_FALSE(At("Fill").IsActiveSelf());
}

}  // namespace
