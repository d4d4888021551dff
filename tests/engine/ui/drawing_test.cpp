/*
 * Checks what the UI draws, from the triangles it batches to the pixels on the screen. A test
 * spawns a screen from scene text, reads its triangles through DrawOverlay or its pixels through
 * Screenshot, then changes something and reads again. The expected numbers rest on a screen of 540
 * by 960 pixels under a canvas 1080 units wide, so one pixel is two units. Coverage reduces
 * triangles to an area and a centroid, which catches a wrong shape or place without fixing the
 * order of vertices. Other tests compare counts of batches, rebuilds or paintings to show that
 * work is shared or skipped.
 */
#include "engine/render/debug_labels.h"
#include "engine/render/graphics_memory.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gradient.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rays.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/still.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using Testing::IsNear;

/// What some triangles cover, in units from the middle of the screen.
struct Coverage {
    // Overlapping triangles are each counted in full, so this is the visible area only where
    // nothing lies on top of anything else.
    float area = 0;
    Vector2 centroid{0};

    explicit Coverage(const DrawList& list) {
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) {
                // Vertices are in pixels with (270, 480) in the middle of the screen; doubling the
                // offset gives canvas units, so a vertex at x = 320 comes out at 100.
                return (list.Vertices()[list.Indices()[i + k]].position - Vector3(270, 480, 0)) * 2.0f;
            };
            // Half the length of the cross product is the triangle's area whichever way it winds,
            // so mirrored triangles do not cancel out others.
            const float part = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            area += part;
            // A triangle's own centroid is the mean of its corners; weighting it by area keeps the
            // result independent of how a shape is cut up.
            centroid += Vector2(corner(0) + corner(1) + corner(2)) * part / 3.0f;
        }
        // With nothing drawn the centroid stays at zero instead of becoming NaN, which the case
        // with an amount of 0 relies on.
        if (area > 0) centroid /= area;
    }
};

class UIDrawingTest : public Testing::UIFixture {
protected:
    // The stroke reaches the picture's edges and the outer rounding, 26 + 4 = 30, stays inside the
    // borders of 32. The middle slices can therefore stretch without bending a corner, and the
    // clear corners keep the panel from counting as opaque.
    UIDrawingTest() {
        WriteAsset("Panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"
            data-border="32 32 32 32"><rect x="4" y="4" width="88" height="88" rx="26" fill="#fff" stroke="#223"
            stroke-width="8"/></svg>)");
    }

    // Only exact matches count, so blended edge pixels are left out and the thresholds used with
    // this must stay below a shape's full area.
    static int CountPixels(const Bitmap& picture, const Rect& area, Color32 color) {
        const Bitmap part = picture.Crop(area.x, area.y, area.width, area.height);
        return static_cast<int>(std::ranges::count(part.Pixels(), color));
    }
};

TEST_F(UIDrawingTest, OverlayCanvasFitsAnyScreenWhereverItsParentIs) {
    SceneObject& root = Spawn(R"({position: [10000, 0, 10000], scale: 3, children: [
        {name: Screen, active: false, components: {Canvas: {}}, children: [{name: Corner, rect: topRight}]}]})");
    // The size has to be right before the canvas is first activated, and neither the parent's
    // scale of 3 nor its far position may enter into it.
    EXPECT_THAT(At<RectTransform>("Screen").Size(), IsNear(1080, 1920));
    At("Screen").SetActive(true);

    Screen::SetSize({540, 1260});
    Step();
    // The width stays 1080 units and the height follows the screen's shape: 1080 * 1260 / 540 =
    // 2520.
    EXPECT_THAT(At<RectTransform>("Screen").Size(), IsNear(1080, 2520));
    root.GetTransform().SetPosition({5, 5, 5});
    Step();
    // World positions on an overlay canvas are pixels, so the top right corner is the screen's
    // size even after the parent has moved.
    EXPECT_THAT(At("Corner").GetTransform().Position(), IsNear(540, 1260));
}

TEST_F(UIDrawingTest, FillsCoverTheirShareOnTheRightSide) {
    // The image is 100 units square, 10000 in area. A quarter from the left is a strip from -50 to
    // -25, centred on -37.5. Three quarters clockwise from the top leave out the top left
    // quadrant, so the centroid is the mean of the other three quadrant centres: (25 + 25 - 25) /
    // 3 across.
    const struct {
        const char* fields;
        float area;
        Vector2 centroid;
    } CASES[] = {
        {"amount: 0.25", 2500, {-37.5f, 0}},
        {"amount: 0.25, fill: Down, sprite: Panel", 2500, {0, 37.5f}},
        {"amount: 0.25, fill: Clockwise", 2500, {25, 25}},
        {"amount: 0.75, fill: Clockwise", 7500, {25 / 3.0f, -25 / 3.0f}},
        {"amount: 0.5, fill: CounterClockwise, startAngle: 90", 5000, {0, 25}},
        {"amount: 0, fill: Clockwise", 0, {0, 0}},
    };
    for (const auto& [fields, area, centroid] : CASES) {
        // Doubled braces come out of the formatter as single ones; the innermost pair is where the
        // fields go.
        SceneObject& screen =
            SpawnScreen(fmt::format("{{name: A, rect: {{}}, components: {{Image: {{{}}}}}}}", fields));
        const Coverage coverage(DrawOverlay());
        EXPECT_NEAR(coverage.area, area, 1) << fields;
        EXPECT_THAT(coverage.centroid, IsNear(centroid.x, centroid.y)) << fields;
        // Screens from earlier cases still exist, and their triangles would be added to the next
        // case's area if they stayed active.
        screen.SetActive(false);
    }
}

TEST_F(UIDrawingTest, SlicedBordersKeepTheirSizeUntilTheyNoLongerFit) {
    SpawnScreen("{name: Panel, rect: {size: [400, 200]}, components: {Image: {sprite: Panel}}}");
    auto& image = At<Image>("Panel");
    // Reads the mesh afresh at each call. Corners 0 and 2 are opposite ones of the first slice, so
    // their difference is the drawn size of the border.
    const auto cornerSize = [&] { return image.GetMesh().corners[2].position - image.GetMesh().corners[0].position; };
    EXPECT_THAT(cornerSize(), IsNear(32, 32));
    image.GetRectTransform().SetSize({400, 20});
    // Two borders of 32 need 64 units but only 20 are there, so both axes shrink by 20 / 64 and
    // the corner keeps its proportions: 32 * 20 / 64 = 10.
    EXPECT_THAT(cornerSize(), IsNear(10, 10));
    image.SetNativeSize();
    EXPECT_THAT(image.GetRectTransform().Size(), IsNear(96, 96));
}

TEST_F(UIDrawingTest, NestedMasksIntersectAndHonourPadding) {
    SpawnScreen(R"({name: Outer, rect: {size: 200}, components: {RectMask: {}}, children: [
        {name: Inner, rect: {size: 200, pos: [100, 0]}, components: {RectMask: {padding: [0, 150, 0, 0]}}, children: [
            {name: Sheet, rect: {size: 900}, components: {Image: {}}}]}]})");
    // Outer shows x from -100 to 100 and Inner x from 0 to 200, which leaves 100 in common. The
    // padding takes 150 off Inner's top, leaving y from -100 to -50, so 100 * 50 = 5000 around
    // (50, -75).
    EXPECT_NEAR(Coverage(DrawOverlay()).area, 5000, 1);
    EXPECT_THAT(Coverage(DrawOverlay()).centroid, IsNear(50, -75));
    // A padding wider than the mask itself, 250 of 200, must give an empty area and not one turned
    // inside out.
    At<RectMask>("Inner").SetPadding({.right = 250});
    EXPECT_TRUE(DrawOverlay().Empty());
}

TEST_F(UIDrawingTest, GraphicsShareBatchesUnlessThatWouldChangeWhatIsOnTop) {
    // The trailing comma lets cards be joined by plain concatenation. The number serves as both
    // name and height, which gives Card0, Card200 and Card400.
    constexpr const char* CARD = R"({{name: Card{0}, rect: {{pos: [0, {0}]}}, components: {{Image: {{sprite: Panel}}}},
        children: [{{name: Name, components: {{Text: {{text: A}}}}}}]}},)";
    const auto card = [&](int y) { return fmt::format(fmt::runtime(CARD), y); };
    SpawnScreen(card(0) + card(200) + card(400));
    // Cards 100 high and 200 apart do not overlap, so all panels can go into one batch and all
    // texts into a second.
    EXPECT_EQ(DrawOverlay().Batches().size(), 2u);
    At<RectTransform>("Card200").SetAnchoredPosition({10, 10});
    // Card200 now lies over Card0, so its panel has to come after Card0's text: panel, text,
    // panel, text. Card400 overlaps nothing and joins batches that exist already.
    EXPECT_EQ(DrawOverlay().Batches().size(), 4u);
}

TEST_F(UIDrawingTest, WhatAnOpaqueSheetHidesIsNotDrawnUntilItShowsThrough) {
    SpawnScreen(R"({name: Behind, rect: {size: 200}, components: {Image: {sprite: Panel}}},
        {name: Sheet, rect: fill, components: {Image: {}, CanvasGroup: {}}})");
    // A sheet of one colour is not drawn either: the screen is cleared to it.
    EXPECT_TRUE(DrawOverlay().Empty());
    // An assertion that ends the test, because the next line dereferences the optional.
    ASSERT_TRUE(Global<UISystem>().Ground());
    EXPECT_EQ(Color32(*Global<UISystem>().Ground()), Color32(255, 255, 255));
    At<Image>("Sheet").SetColor(Color::Black());
    EXPECT_TRUE(DrawOverlay().Empty());
    // The fallback has an alpha of 0, so a missing ground cannot pass for opaque black.
    EXPECT_EQ(Color32(Global<UISystem>().Ground().value_or(Color::Clear())), Color32(0, 0, 0));

    At<CanvasGroup>("Sheet").SetAlpha(0.9f);
    // Now the panel shows through. It uses another sprite than the sheet, hence two batches.
    EXPECT_EQ(DrawOverlay().Batches().size(), 2u);
    At<CanvasGroup>("Sheet").SetAlpha(1);
    // Four units to the right uncover a strip two pixels wide at the left edge, which is enough to
    // need the panel again.
    At<RectTransform>("Sheet").SetAnchoredPosition({4, 0});
    EXPECT_EQ(DrawOverlay().Batches().size(), 2u);
}

TEST_F(UIDrawingTest, AnOpaquePictureIsASheetToo) {
    // The rectangle overhangs the picture by one on each side, so no edge pixel is partly covered
    // and the whole picture is opaque.
    WriteAsset("Sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="64">
        <rect x="-1" y="-1" width="18" height="66" fill="#48f"/></svg>)");
    SpawnScreen(R"({name: Behind, rect: {size: 200}, components: {Image: {sprite: Panel}}},
        {name: Sheet, rect: fill, components: {Image: {sprite: Sky}, CanvasGroup: {}}})");
    // The panel behind is nine slices of four corners, the sheet one.
    const auto drawn = [] {
        const DrawList list = DrawOverlay();
        const bool isOpaque =
            std::ranges::any_of(list.Batches(), [](const auto& batch) { return batch.state.isOpaque; });
        return std::pair(list.Vertices().size(), isOpaque);
    };
    EXPECT_EQ(drawn(), std::pair(std::size_t{4}, true));

    At<CanvasGroup>("Sheet").SetAlpha(0.9f);
    // The panel's 9 * 4 = 36 vertices come back beside the sheet's 4. The batch stops being opaque
    // because the group's alpha counts along with the picture's own.
    EXPECT_EQ(drawn(), std::pair(std::size_t{40}, false));
    At<CanvasGroup>("Sheet").SetAlpha(1);
    At<RectTransform>("Sheet").SetAnchoredPosition({4, 0});
    EXPECT_EQ(drawn(), std::pair(std::size_t{40}, true)) << "it is still opaque, but no longer a sheet";
    At<RectTransform>("Sheet").SetAnchoredPosition({0, 0});
    At<Image>("Sheet").SetSprite(Resources::Load<Sprite>("Panel"));  // Its corners are clear.
    // Opacity is judged by the picture and not just by the rect: a panel that fills the screen
    // hides nothing, so both are drawn in nine slices, 36 + 36 = 72.
    EXPECT_EQ(drawn(), std::pair(std::size_t{72}, false));
}

TEST_F(UIDrawingTest, AGradientBlendsItsStopsFromTopToBottomAndIsASheetWhenOpaque) {
    SpawnScreen(R"({name: Behind, rect: {size: 200}, components: {Image: {sprite: Panel}}},
        {name: Sky, rect: fill, components: {Gradient: {stops: [
            {at: 0.25, color: "#ff0000"}, {at: 0.75, color: "#0000ff"}]}}})");
    EXPECT_EQ(DrawOverlay().Batches().size(), 1u) << "the panel is hidden";
    const Bitmap shot = Global<RenderWorld>().Screenshot();
    const auto at = [&](float fromTop) {
        // Row 0 of a screenshot is the bottom one, so the fraction from the top is turned round: 0
        // reads row 959 and 1 reads row 0.
        return shot.At(270, static_cast<int>(static_cast<float>(shot.Height() - 1) * (1 - fromTop)));
    };
    EXPECT_EQ(at(0), Color32(255, 0, 0)) << "the first colour goes on above its stop";
    EXPECT_EQ(at(1), Color32(0, 0, 255)) << "the last below its stop";
    // Halfway down lies midway between the stops at 0.25 and 0.75, so red and blue are each about
    // half of 255.
    const Color32 middle = at(0.5f);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.b, 128, 3);
    EXPECT_EQ(middle.g, 0);

    At<Gradient>("Sky").SetStops({{0, Color::White()}, {1, Color::Black().WithAlpha(0.5f)}});
    // One stop below full alpha is enough to bring the panel's batch back.
    EXPECT_EQ(DrawOverlay().Batches().size(), 2u) << "a translucent gradient is no sheet";
}

TEST_F(UIDrawingTest, RaysAreWedgesThatFadeTowardsTheRimAndTurnWithTheirObject) {
    SpawnScreen(R"({name: Back, rect: fill, components: {Image: {color: "#000000"}}},
        {name: Fan, rect: {size: 800}, components: {Rays: {count: 4, sweep: 15, color: "#ff0000",
            stops: [{at: 0, color: "#ffffff"}, {at: 1, color: "#ffffff00"}]}}})");
    // The red of the pixel at `degrees` counter-clockwise from the right and `share` of the radius (200 pixels) out.
    const auto redAt = [](const Bitmap& shot, float degrees, float share) {
        const Vector2 offset = Vector2(std::cos(degrees * Math::DEG_TO_RAD), std::sin(degrees * Math::DEG_TO_RAD));
        // The fan is 800 units across, which is 400 pixels, so its radius is 200.
        const Vector2 pixel = Vector2(270, 480) + offset * (200 * share);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).r;
    };
    // Angles are read in the middle of a 15 degree wedge, at -7.5, away from its blended edges.
    // Alpha falls evenly from 1 to 0, so a quarter of the way out the red is 0.75 * 255 = 191 over
    // the black back.
    const Bitmap shot = Global<RenderWorld>().Screenshot();
    // The first wedge runs clockwise from the right.
    EXPECT_NEAR(redAt(shot, -7.5f, 0.25f), 191, 4);
    EXPECT_NEAR(redAt(shot, -7.5f, 0.75f), 62, 4);
    // Four wedges are spaced 90 degrees apart, so the second one's middle is at -7.5 - 90.
    EXPECT_NEAR(redAt(shot, -97.5f, 0.5f), 126, 4);
    EXPECT_EQ(redAt(shot, 7.5f, 0.5f), 0) << "between two wedges";
    EXPECT_EQ(redAt(shot, -7.5f, 1.1f), 0) << "beyond the rim";
    EXPECT_EQ(shot.At(270, 480 - 100).g, 0) << "tinted";

    At<RectTransform>("Fan").SetLocalEulerAngles({0, 0, 45});
    Step();
    const Bitmap turned = Global<RenderWorld>().Screenshot();
    // A turn of 45 degrees takes the first wedge's middle from -7.5 to 37.5, and the place it left
    // falls into a gap.
    EXPECT_NEAR(redAt(turned, 37.5f, 0.5f), 126, 4);
    EXPECT_EQ(redAt(turned, -7.5f, 0.5f), 0);
}

// Rasterising a drawing costs far more than anything else in showing it for the first time.
TEST_F(UIDrawingTest, APictureIsPaintedOnceWhenFirstDrawnAndAgainOnlyAfterTheGraphicsAreLetGo) {
    // Static, so that the painter can use it without capturing it.
    static constexpr Color32 GREEN{0, 200, 0};
    // One side small, the other just beyond the atlas's limit, so that painting once holds on both
    // sides of that limit.
    for (const int side : {64, SpriteAtlas::LARGEST_SIDE + 8}) {
        // The atlas may outlive the test, and with it the painter.
        const auto paints = std::make_shared<int>(0);
        const auto paint = [paints, side] {
            ++*paints;
            return Bitmap(side, side, GREEN);
        };
        const auto picture = std::make_shared<Texture>(side, side, paint, TextureOptions{.mipLevels = 3});
        SpawnScreen(R"({name: Picture, rect: {size: 400}, components: {Image: {}}})");
        At<Image>("Picture").SetSprite(std::make_shared<Sprite>(picture));
        const auto drawnColor = [] { return Global<RenderWorld>().Screenshot().At(270, 480); };
        EXPECT_EQ(drawnColor(), GREEN) << side;
        // The second screenshot must be served from what the first one left in graphics memory.
        EXPECT_EQ(drawnColor(), GREEN) << side;
        EXPECT_EQ(*paints, 1) << side;

        GraphicsMemory::Current()->ReleaseAll();
        // Drawing after the release has to notice the loss and call the painter again, or the
        // picture would be missing.
        EXPECT_EQ(drawnColor(), GREEN) << side;
        EXPECT_EQ(*paints, 2) << side;
        // Clears the screen away before the next pass, which spawns objects of the same names and
        // looks them up by name.
        Destroy(&At("Screen"));
        Step();
    }
}

// Clear rectangles are left out of the triangles, and what is left draws every pixel that the whole would have.
TEST_F(UIDrawingTest, AMostlyClearPictureIsDrawnWhereItShowsAndLooksTheSame) {
    constexpr std::string_view PICTURE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
        <circle cx="40" cy="40" r="30" fill="#f80"/><path d="M128 128L256 150L256 170Z" fill="#0c4"/>
        <rect x="0" y="250" width="256" height="1" fill="#fff" fill-opacity="0.5"/>{}</svg>)";
    WriteAsset("Spots.svg", fmt::format(fmt::runtime(PICTURE), ""));
    // A veil too faint to see leaves no part of it clear, so that it is drawn whole.
    WriteAsset("VeiledSpots.svg",
               fmt::format(fmt::runtime(PICTURE), R"(<rect width="256" height="256" fill-opacity="0.004"/>)"));
    // At 512 units the picture covers 256 pixels, one for each of its own. Turning it puts the
    // seams between the drawn parts at a slant, where gaps or doubled pixels would show.
    SpawnScreen(R"({name: Picture, rect: {size: 512}, components: {Image: {sprite: Spots}}})");
    At<RectTransform>("Picture").SetLocalEulerAngles({0, 0, 30});
    Step();
    EXPECT_LT(Coverage(DrawOverlay()).area, 0.6f * 512 * 512);
    const Bitmap parts = Global<RenderWorld>().Screenshot();

    At<Image>("Picture").SetSprite(Resources::Load<Sprite>("VeiledSpots"));
    Step();
    EXPECT_NEAR(Coverage(DrawOverlay()).area, 512 * 512, 1);
    const Bitmap whole = Global<RenderWorld>().Screenshot();

    // The veil itself may shift a channel by about one step, since 0.004 * 255 is about 1, so
    // differences of up to 2 are let through.
    const auto differs = [](Color32 a, Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 2;
    };
    int different = 0;
    int shown = 0;
    for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
        different += static_cast<int>(differs(parts.Pixels()[i], whole.Pixels()[i]));
        // The first pixel is bare background. The circle alone has about 2830 pixels, so requiring
        // more than 3000 shows that more than the circle was drawn and that two empty pictures
        // cannot pass as equal.
        shown += static_cast<int>(differs(whole.Pixels()[i], whole.Pixels().front()));
    }
    EXPECT_GT(shown, 3000);
    EXPECT_EQ(different, 0);
}

// A still's picture stands in for its descendants: the same to the eye, drawn again only when needed.
TEST_F(UIDrawingTest, AStillShowsWhatIsBelowItAsDrawnAndDrawsItAgainOnlyAfterAChangeOrALoss) {
    WriteAsset("Spots.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
        <circle cx="60" cy="60" r="50" fill="#f80"/><path d="M128 128L256 150L256 170Z" fill="#0c4" fill-opacity="0.6"/>
        </svg>)");
    // The still holds opaque, translucent and additive images above a fan that is itself
    // translucent, so its picture must blend with an uneven background just as the separate images
    // would.
    SpawnScreen(R"({name: Back, rect: {anchor: fill}, components: {Image: {color: "#204080"}}},
        {name: Fan, rect: {size: 900}, components: {Rays: {stops: [{at: 0, color: "#ffffff80"}]}}},
        {name: Still, rect: {anchor: fill}, components: {Still: {}}, children: [
            {name: Spots, rect: {pos: [-100, 200], size: 512}, components: {Image: {sprite: Spots}}},
            {name: Veil, rect: {pos: [150, -300], size: [500, 300]}, components: {Image: {color: "#ff303080"}}},
            {name: Glow, rect: {pos: [-200, -500], size: 300}, components: {Image: {sprite: Spots, blend: Additive}}}]})");
    At<RectTransform>("Spots").SetLocalEulerAngles({0, 0, 30});
    Still& still = At<Still>("Still");
    // Takes the same frame with the still's picture and with its descendants drawn directly, then
    // switches the still back on. Only the first of the two screenshots can add to DrawCount.
    const auto differentPixels = [&] {
        const Bitmap kept = Global<RenderWorld>().Screenshot();
        still.SetEnabled(false);
        const Bitmap drawn = Global<RenderWorld>().Screenshot();
        still.SetEnabled(true);
        int different = 0;
        for (std::size_t i = 0; i < kept.Pixels().size(); ++i) {
            const Color32 a = kept.Pixels()[i];
            const Color32 b = drawn.Pixels()[i];
            different +=
                static_cast<int>(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2);
        }
        return different;
    };

    EXPECT_EQ(differentPixels(), 0);
    EXPECT_EQ(still.DrawCount(), 1);
    // The cells inside the orange spot hide what is behind them, and are drawn so.
    const DrawList overlay = DrawOverlay();
    const auto isOpaqueStill = [](const DrawList::Batch& batch) {
        return batch.state.isOpaque && batch.state.texture && batch.state.texture->Options().isTexelForTexel;
    };
    EXPECT_EQ(std::ranges::count_if(overlay.Batches(), isOpaqueStill), 1);
    Global<RenderWorld>().Screenshot();
    At<RectTransform>("Fan").SetLocalEulerAngles({0, 0, 10});  // What moves around it leaves it be.
    Global<RenderWorld>().Screenshot();
    // Still 1 although the still was switched off and on in between, so that alone does not
    // discard its picture.
    EXPECT_EQ(still.DrawCount(), 1);

    // The first three change a descendant and the last two drop the graphics. They add up, as
    // nothing is undone between them.
    const std::function<void()> CHANGES[] = {
        [] { At<Image>("Veil").SetColor(Color(0.2f, 0.9f, 0.2f, 0.7f)); },
        [] { At("Spots").GetTransform().SetLocalPosition({-60, 250, 0}); },
        [] { At("Glow").SetActive(false); },
        [] { GraphicsMemory::Current()->ReleaseAll(); },
        [] { Global<RenderWorld>().ReleaseGraphics(); },
    };
    for (const auto& change : CHANGES) {
        const int before = still.DrawCount();
        change();
        EXPECT_EQ(differentPixels(), 0) << &change - CHANGES;
        // Exactly one more: none would mean a stale picture, two a wasted drawing. The index names
        // the change that failed.
        EXPECT_EQ(still.DrawCount(), before + 1) << &change - CHANGES;
    }
}

TEST_F(UIDrawingTest, TrianglesAreRemadeAfterEveryVisibleChangeAndOnlyThen) {
    SpawnScreen(R"({name: Group, components: {CanvasGroup: {}}, children: [
        {name: Back, rect: {}, components: {Image: {}, Button: {}}}, {name: Name, components: {Text: {text: A}}}]})");
    // Drawing is what triggers a rebuild, so the count is compared around a single DrawOverlay.
    const auto remakes = [&] {
        const int before = Global<UISystem>().RebuildCount();
        DrawOverlay();
        return Global<UISystem>().RebuildCount() != before;
    };
    // The first entry changes nothing and stands for the very first drawing. The others add up,
    // and the checks after the loop depend on where they end.
    const std::function<void()> CHANGES[] = {
        [] {},
        [] { At<Label>("Name").SetText("B"); },
        [] { At<Image>("Back").SetAlpha(0.5f); },
        [] { At<CanvasGroup>("Group").SetAlpha(0.5f); },
        [] { At("Group").GetTransform().SetLocalScale(Vector3(2)); },
        [] { At("Back").GetTransform().SetAsLastSibling(); },
        [] { At<Label>("Name").SetEnabled(false); },
        [this] { finger.Down({270, 480}); },
    };
    for (const auto& change : CHANGES) {
        change();
        EXPECT_TRUE(remakes()) << &change - CHANGES;
        Step();
        // A frame without a change must not mark anything as changed, or the triangles would be
        // remade all the time.
        EXPECT_FALSE(remakes()) << &change - CHANGES;
    }
    // Both alphas of 0.5 multiply: 0.25 * 255 rounds to 64. Only Back is left to draw, since the
    // label is disabled by now.
    EXPECT_EQ(DrawOverlay().Vertices()[0].color.a, 64);

    // The group's scale of 2 makes the button 200 units wide. The finger from the last change is
    // still down on it.
    EXPECT_LT(Coverage(DrawOverlay()).area, 0.9f * 200 * 200) << "A held button is drawn smaller";
    finger.Up();
    // Gives the button time to grow back to its full size.
    StepSeconds(0.5);
    EXPECT_NEAR(Coverage(DrawOverlay()).area, 200 * 200, 1);
}

TEST_F(UIDrawingTest, OutlinedTextReachesTheScreenFromMasksTheWorldAndDebugLabels) {
    Spawn(R"({children: [{name: Eye, position: [0, 0, -20], components: {Camera: {}}},
        {name: Sign, position: [0, -4, 0], scale: 0.01,
         components: {Canvas: {mode: World}, Text: {text: "0:30", size: 150, color: "#00ff00"}}}]})");
    SpawnScreen(R"({name: Window, rect: {size: [400, 400]}, components: {RectMask: {}}, children: [
        {name: Words, rect: {}, components: {Text: {text: "Rex <color=red>공룡</color> Rex Rex", size: 150,
                                                    outlineColor: "#0000ff"}}}]})");
    // The label's rect is measured from the top left corner, so its 50 rows are rows 910 to 959 of
    // the screenshot, which counts from the bottom.
    DebugLabels::OnCollect().Add(
        this, [](std::vector<DebugLabel>& labels) { labels.push_back({{0, 0, 200, 50}, "60 FPS", {1, 0, 1, 1}, 40}); });
    Step();
    const Bitmap picture = Global<RenderWorld>().Screenshot();

    constexpr Rect WHOLE{0, 0, 540, 960};
    // The mask is 400 units wide, so 200 pixels around the middle: 270 - 100 = 170 and 480 - 100 =
    // 380.
    constexpr Rect WINDOW{170, 380, 200, 200};
    for (const Color32 color : {Color32(255, 0, 0), Color32(0, 0, 255), Color32(255, 255, 255)}) {
        EXPECT_GT(CountPixels(picture, WINDOW, color), 200);
        // Equal counts mean that no red, blue or white pixel escaped the mask. The text is wider
        // than the window, so an unclipped fill or outline would show up here.
        EXPECT_EQ(CountPixels(picture, WINDOW, color), CountPixels(picture, WHOLE, color));
    }
    EXPECT_GT(CountPixels(picture, {0, 0, 540, 300}, {0, 255, 0}), 200);
    EXPECT_GT(CountPixels(picture, {0, 910, 200, 50}, {255, 0, 255}), 200);
}

}  // namespace
