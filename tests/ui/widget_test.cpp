/*
 * Spawns progress gauges, a fast button, a scaler and a snapping scroll view from inline text,
 * then drives them by direct calls or a simulated finger. Widgets that need a canvas hang under
 * the one the base fixture makes for each test. Tests step the frames themselves, so a result that
 * takes time to settle is read after a wait. The scroll tests add a fixture that lays out pages
 * and records each page turn.
 */
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "support/engine_fixture.h"
#include "ui/progress/legacy_progress_bar.h"
#include "ui/progress/legacy_progress_view.h"
#include "ui/progress/progress_view.h"
#include "ui/widgets/fast_button.h"
#include "ui/widgets/snap_scroll_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;

class WidgetTest : public Testing::EngineFixture {
protected:
    Transform& canvas = Spawn("components: {Canvas: {}}").GetTransform();
};

TEST_F(WidgetTest, GaugesClampTheirProgress) {
    auto& gauge = Spawn<Legacy::ProgressView>("{from: UI/Gauge}", &canvas);
    const Image& bar = *gauge.GetObject().Find("Bar")->GetComponent<Image>();
    // Every comparison with NaN is false, so a plain clamp may let it through; here it must read
    // as 0, in the bar's fill too.
    for (const auto& [given, shown] : {std::pair(1.5f, 1.0f), {-0.2f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}}) {
        gauge.SetProgress(given);
        EXPECT_EQ(gauge.Progress(), shown);
        EXPECT_EQ(bar.FillAmount(), shown);
    }
}

TEST_F(WidgetTest, MaskedBarsGrowFromTheirSide) {
    // Padding cuts away the unfilled part: at 0.25 a bar 400 wide loses 300 opposite its pivot,
    // and one 40 high loses 30. Reversed, the cut is 400 * 0.25 = 100.
    const std::pair<const char*, Insets> cases[] = {
        {"_pivotType: Left", {.right = 300}}, {"_pivotType: Left, _isReverse: true", {.right = 100}},
        {"_pivotType: Right", {.left = 300}}, {"_pivotType: Top", {.bottom = 30}},
        {"_pivotType: Bottom", {.top = 30}},
    };
    for (const auto& [fields, padding] : cases) {
        auto& bar = Spawn<Legacy::ProgressBar_Mask>(fmt::format(R"(
            rect: {{size: [400, 40]}}
            components: {{Image: {{}}, RectMask: {{}}, ProgressBar_Mask: {{_imgBar: ., _rtfSelf: ., _rectMask2D: ., {}}}}})",
                                                                fields));
        bar.SetProgress(0.25f);
        EXPECT_EQ(bar.GetComponent<RectMask>()->Padding(), padding) << fields;
    }

    auto& view = Spawn<ProgressView>(R"(
        from: UI/MaskedGauge
        rect: {size: [112, 212]}
        children: [{name: Track, components: {ProgressBar_Masked: {_pivot: Top}}}])");
    view.SetProgress(0.25f);
    const RectTransform& mask = view.GetObject().Find("Track/Mask")->GetRectTransform();
    EXPECT_EQ(mask.WorldCorners()[0], Vector3(-50, 50, 0));
    EXPECT_EQ(mask.WorldCorners()[2], Vector3(50, 100, 0));
    // The bar is a child of the mask, yet must keep its full height while the mask shrinks to the
    // top 50 of 200.
    EXPECT_EQ(mask.Find("Bar")->GetRectTransform().WorldCorners()[0], Vector3(-50, -100, 0));
}

TEST_F(WidgetTest, AFastButtonFiresOnTouchAtMostTwiceASecond) {
    auto& button = Spawn<FastButton>("components: {FastButton: {}}", &canvas);
    int fired = 0;
    button.OnClick.Add(this, [&] { ++fired; });
    StepSeconds(1);
    finger.Down({270, 480});
    EXPECT_EQ(fired, 1);
    finger.Up();
    // These presses come 0.3 s and 0.6 s after the first touch. The ignored one must not restart
    // the wait, or the next would be ignored too.
    for (const int expected : {1, 2}) {
        StepSeconds(0.3);
        finger.Press(button);
        EXPECT_EQ(fired, expected);
    }
}

TEST_F(WidgetTest, AScalerMatchesTheSideThatOverflowsMore) {
    // The expected scales fit a canvas of 1080 by 1920: 1920 / 2400 = 0.8 for the first, and the
    // smaller of 1080 / 2160 = 0.5 and 0.8 for the second.
    const auto& tall = Spawn("{rect: {size: [1080, 2400]}, components: {UISimpleRectMatchScaler: {}}}", &canvas);
    const auto& wide = Spawn("{rect: {size: [2160, 2400]}, components: {UISimpleRectMatchScaler: {}}}", &canvas);
    ExpectError("부모를 찾을 수 없습니다. name: Orphan");
    Spawn("{name: Orphan, components: {UISimpleRectMatchScaler: {}}}");
    Step();
    EXPECT_FLOAT_EQ(tall.GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(wide.GetTransform().LocalScale().y, 0.5f);
}

class SnapScrollTest : public WidgetTest {
protected:
    /// Pages 600 wide, 100 apart, in a view 800 wide.
    SnapScrollView& SpawnPages(int count, int spacing = 100) {
        // Padding of 100 centres the first page in the view. Three pages make the content 2200
        // wide and the scroll range 1400, so steps of 700 put them at positions 0, 0.5 and 1.
        auto& view = Spawn<SnapScrollView>(fmt::format(R"(
            rect: {{size: [800, 400]}}
            components: {{SnapScrollView: {{content: Pages, direction: Horizontal, HLG_Contents: Pages, RTF_Item: Page}}}}
            children:
              - {{name: Page, active: false, rect: {{size: [600, 400]}}}}
              - name: Pages
                rect: {{anchor: left}}
                components: {{HorizontalLayout: {{spacing: {}, padding: [100, 0]}}, SizeFitter: {{width: true}}}})",
                                                       spacing),
                                           &canvas);
        for (int page = 0; page < count; ++page) Spawn("{rect: {size: [600, 400]}}", &view.Content());
        view.Init();
        view.ResetItemNormals();
        view.OnChangeItemIndexEvent.Add(this, [this](int index) { turns.push_back(index); });
        StepSeconds(0.5);
        return view;
    }

    std::vector<int> turns;
};

TEST_F(SnapScrollTest, ADragComesToRestOnTheNearestPage) {
    SnapScrollView& view = SpawnPages(3);
    // The reset now runs in the middle of a turn, and must neither shift the resting place nor
    // report a second turn.
    view.OnChangeItemIndexEvent.Add(&view, &SnapScrollView::ResetItemNormals);
    for (const auto& [drag, position] : {std::pair(-100.0f, 0.0f), {-220.0f, 0.5f}}) {
        finger.Drag(view, {drag, 0});
        StepSeconds(1);
        EXPECT_NEAR(view.HorizontalPosition(), position, 1e-4);
    }
    EXPECT_THAT(turns, ::testing::ElementsAre(1));

    view.SetDragLock(true);
    finger.Drag(view, {-250, 0});
    EXPECT_NEAR(view.HorizontalPosition(), 0.5f, 1e-4);
}

TEST_F(SnapScrollTest, NoSnapPullsAgainstAPageMove) {
    SnapScrollView& view = SpawnPages(3);
    // The second move starts while the view is still settling from the first.
    for (const int page : {1, 2}) {
        view.GoItemPos(page, false);
        for (int frame = 0; frame < 18; ++frame) {
            const float before = view.HorizontalPosition();
            Step();
            // The small allowance is for float rounding; any real step backwards means a snap is
            // pulling against the move.
            ASSERT_GE(view.HorizontalPosition(), before - 1e-5f);
        }
    }
    StepSeconds(1);
    EXPECT_NEAR(view.HorizontalPosition(), 1, 1e-4);
    EXPECT_THAT(turns, ::testing::ElementsAre(1, 2));
}

TEST_F(SnapScrollTest, DegeneratePagesAreHarmless) {
    // One page just fills the view, none leaves the content narrower than it, and a spacing of
    // -600 lays two pages on the same spot. There is no distance to scroll in any of these, so
    // nothing may divide by it.
    for (const auto& [count, spacing] : {std::pair(1, 100), {0, 100}, {2, -600}}) {
        SnapScrollView& view = SpawnPages(count, spacing);
        view.GoItemPos(0, false);
        view.GoItemPos(5, true);
        finger.Drag(view, {-80, 0});
        StepSeconds(1);
        EXPECT_NEAR(view.Content().AnchoredPosition().x, 0, 0.01f) << count << " pages";
        // The view stays on the canvas, so it is switched off before the next one is laid over it.
        view.GetObject().SetActive(false);
    }
    EXPECT_TRUE(turns.empty());
}

}  // namespace
}  // namespace Tarnwick
