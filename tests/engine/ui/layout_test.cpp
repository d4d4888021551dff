/*
 * Checks where layouts put their children, how sizes travel through nested ones, and that layouts
 * rest once nothing changes. A test spawns a layout from scene text, lets a Step run it or calls
 * Rebuild, and compares sizes and places in canvas units, with y counted downwards from the
 * parent's top left corner.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text/font.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using Testing::IsNear;

/// Counts how often the layouts of its object run.
class LayoutCounter : public Layout {
public:
    int runs = 0;

private:
    // A call for axis 0 adds nothing and one for axis 1 adds one, so a full pass over both axes
    // counts once.
    void Arrange(int axis) override { runs += axis; }
};

class LayoutTest : public Testing::UIFixture {
protected:
    static Vector2 SizeOf(std::string_view path) { return At<RectTransform>(path).Size(); }

    /// The top left corner's distance from the parent's.
    static Vector2 PlaceOf(std::string_view path) {
        const auto& rect = At<RectTransform>(path);
        // Corner 1 is the top left one. World corners are in pixels with y upwards, so the offset
        // is doubled into units and its y turned round.
        const Vector2 offset = rect.WorldCorners()[1] - rect.Parent()->GetRectTransform().WorldCorners()[1];
        return offset * Vector2(2, -2);
    }
};

TEST_F(LayoutTest, RowAlignsItsActiveChildrenAndFollowsTheirChanges) {
    SpawnScreen(R"({name: Row, rect: {size: [500, 100]},
        components: {HorizontalLayout: {spacing: 10, padding: [20, 5], align: BottomRight}}, children: [
        {name: A, rect: {size: [100, 40], pivot: [0, 0]}},
        {name: Backdrop, components: {LayoutIgnore: {}}},
        {name: B, rect: {size: [50, 60]}}]})");
    Step();
    // Placed from the bottom right: B starts at 500 - 20 - 50 = 430 and A at 430 - 10 - 100 = 320;
    // A's top is at 100 - 5 - 40 = 55. Neither A's pivot nor the ignored Backdrop shifts this.
    EXPECT_THAT(PlaceOf("A"), IsNear(320, 55));
    EXPECT_THAT(PlaceOf("B"), IsNear(430, 35));
    EXPECT_THAT(SizeOf("Backdrop"), IsNear(500, 100));

    At<RectTransform>("B").SetSize({80, 60});
    Step();
    EXPECT_THAT(PlaceOf("A"), IsNear(290, 55));
    At("B").SetActive(false);
    Step();
    EXPECT_THAT(PlaceOf("A"), IsNear(380, 55));
}

TEST_F(LayoutTest, ChildrenShareWhatSelfSizedOnesLeave) {
    SpawnScreen(R"({name: Row, rect: {size: [500, 100]},
        components: {HorizontalLayout: {spacing: 10, share: true, stretch: true, reverse: true}}, children: [
        {name: A}, {name: B, components: {SizeFitter: {width: true, min: 80}}}, {name: C}]})");
    Step();
    // B keeps its minimum of 80, and two gaps take 20, so A and C share 400. Reversed, the row
    // reads C, B, A, which puts A at 200 + 10 + 80 + 10 = 300.
    EXPECT_THAT(SizeOf("A"), IsNear(200, 100));
    EXPECT_THAT(PlaceOf("A"), IsNear(300, 0));
    EXPECT_THAT(PlaceOf("C"), IsNear(0, 0));
}

TEST_F(LayoutTest, WrappedTextGrowsNestedColumnsWithinOneFrameAndThenTheyRest) {
    SpawnScreen(R"({name: List, rect: {size: [300, 0]},
        components: {VerticalLayout: {stretch: true, spacing: 10}, SizeFitter: {height: true}}, children: [
        {name: Card, components: {VerticalLayout: {stretch: true, padding: 20}, SizeFitter: {height: true}}, children: [
            {name: Body, components: {Text: {text: One, wrap: true}, SizeFitter: {height: true}}}]},
        {name: Footer, rect: {size: 50}}]})");
    const auto* counter = At("List").AddComponent<LayoutCounter>();
    constexpr float LINE = 40 * Font::LINE_HEIGHT;
    Step();
    // Besides the line of text there are 40 of padding in Card, 10 of spacing and 50 of Footer.
    EXPECT_THAT(SizeOf("List"), IsNear(300, LINE + 100));

    At<Label>("Body").SetText("Triceratops Stegosaurus Carnotaurus");
    // A single step must do: the width has to reach Body before its text can wrap, and the new
    // height then has to climb through Card to List.
    Step();
    EXPECT_THAT(SizeOf("Body"), IsNear(260, 3 * LINE));
    EXPECT_THAT(PlaceOf("Footer"), IsNear(0, 3 * LINE + 50));

    const int runs = counter->runs;
    Step(5);
    // Idle frames must not run the layout again, or sizes that depend on each other would be
    // worked out forever.
    EXPECT_EQ(counter->runs, runs);
}

TEST_F(LayoutTest, GridIsMeasuredAndRebuiltAtOnceEvenWhileInactive) {
    SpawnScreen(R"({name: Grid, active: false, rect: {size: [340, 10]},
        components: {GridLayout: {cell: [100, 50], spacing: 10, padding: 10}},
        children: [{name: A}, {name: B}, {name: C}, {name: D}]})");
    auto& grid = At<GridLayout>("Grid");
    // Three cells and two gaps fill the 320 units inside the padding exactly, so D wraps to a
    // second row: 20 + 2 * 50 + 10 = 130.
    EXPECT_EQ(grid.PreferredHeight(), 130);
    // Rebuild works without a Step, which is why the inactive grid's children can be read straight
    // away.
    Layout::Rebuild(grid.GetRectTransform());
    EXPECT_THAT(PlaceOf("C"), IsNear(230, 10));
    EXPECT_THAT(PlaceOf("D"), IsNear(10, 70));
    EXPECT_THAT(SizeOf("D"), IsNear(100, 50));

    grid.SetColumnCount(1);
    // One column makes four rows: 20 + 4 * 50 + 3 * 10 = 250.
    EXPECT_EQ(grid.PreferredHeight(), 250);
}

}  // namespace
