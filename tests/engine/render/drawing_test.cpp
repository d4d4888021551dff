/*
 * Draws small scenes and checks them in two ways: by the colour of pixels in a screenshot, and by
 * the batches and triangles that RenderWorld counts for a frame. The fixture puts one camera in
 * front of a 100 by 100 screen, so world points and pixels can be worked out from one another.
 * Screenshots and Cost draw without advancing the game, while Step advances it without drawing;
 * tests use that to tell what an update does from what a drawing does. Frames that have to match
 * an earlier one are compared pixel by pixel.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/graphics_memory.h"
#include "engine/render/outline.h"
#include "engine/render/render_world.h"
#include "engine/render/sample_model.h"
#include "engine/render/seen_through.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"
#include "support/screenshot.h"

namespace Engine {
namespace {

constexpr Color32 SKY{0, 0, 255};
constexpr Color32 RED{255, 0, 0};
constexpr Color32 GREEN{0, 255, 0};

MATCHER_P(IsAbout, expected, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    // The largest difference of the four channels counts, alpha included, so 128 against 127
    // passes and 128 against 124 fails. The subtraction is done in int and does not wrap below
    // zero.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 3;
}

/// Holds the flag at the end of its wave, and counts how often it is asked to.
class Waver : public Component, public IPoseSource {
public:
    void WritePose(const Model& model, Pose& pose) override {
        ++timesAsked;
        model.FindClip("Wave")->Sample(1.0f, pose);
    }

    int timesAsked = 0;
};

/// A camera that looks along +z at the origin, and sees 10 units to each side of it.
class DrawingTest : public Testing::EngineFixture {
protected:
    // Assets are written before what names them is spawned. With a field of view of 90 degrees and
    // 10 units to the plane z = 0, that plane is 20 units across the 100 pixels: one unit is 5
    // pixels and the origin is pixel 50, 50.
    DrawingTest() {
        Screen::SetSize({100, 100});
        WriteAsset("Flag.glb", Testing::FlagGlb());
        WriteAsset("Red.material.yaml", R"({shader: Unlit, _Color: "#ff0000"})");
        camera = &Spawn<Camera>(
            R"({position: [0, 0, -10], components: {Camera: {fieldOfView: 90, background: "#0000ff"}}})");
    }

    // Doubled braces come out single: Flag({4, 4, 0}) spawns {position: [4, 4, 0], components:
    // {MeshRenderer: {model: Flag, material: Red}}}. Passing other fields replaces the material as
    // well, so a caller that still wants Red has to name it again.
    MeshRenderer& Flag(Vector3 position, std::string_view fields = "material: Red",
                       std::string_view type = "MeshRenderer") {
        return Spawn<MeshRenderer>(fmt::format("{{position: [{}, {}, {}], components: {{{}: {{model: Flag, {}}}}}}}",
                                               position.x, position.y, position.z, type, fields));
    }

    // Takes a new screenshot at each call, so it sees changes made since the last one without a
    // Step. Pixels count from the bottom: the point 1, 1, 0 is read at 55, 55.
    Color32 SeenAt(Vector3 point) const {
        const Vector2Int pixel(camera->WorldToScreenPoint(point));
        return Testing::Screenshot().At(pixel.x, pixel.y);
    }

    static RenderStats Cost() {
        Global<RenderWorld>().DrawFrame();
        return Global<RenderWorld>().Stats();
    }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, ACameraMapsPointsWithSignedDepth) {
    EXPECT_EQ(Camera::Main(), camera.Get());
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint({5, -5, 0}), Vector3(75, 25, 10)), 0.001f);
    // A point 10 units behind the camera keeps its depth of -10, and dividing by it mirrors x: 5 /
    // -10 is -0.5 of half the view, which gives 0.5 - 0.25 = 0.25.
    EXPECT_LT(glm::distance(camera->WorldToViewportPoint({5, 0, -20}), Vector3(0.25f, 0.5f, -10)), 0.001f);
}

TEST_F(DrawingTest, AMeshShowsItsFrontAlsoMirroredAndFarFromTheOrigin) {
    Transform& flag = Flag({4, 4, 0}).GetTransform();
    EXPECT_THAT(Testing::Screenshot().At(75, 75), IsAbout(RED));
    // A negative scale turns the winding of the triangles round, so the front would be culled if
    // the renderer did not allow for it. The flag now reaches left from x = 4.
    flag.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({3, 5, 0}), IsAbout(RED));
    const Bitmap nearOrigin = Testing::Screenshot();

    const Vector3 farAway(10000, 0, 10000);
    flag.SetPosition(flag.Position() + farAway);
    camera->GetTransform().SetPosition(camera->GetTransform().Position() + farAway);
    // Compared exactly, since flag and camera moved by the same amount. At 10000 neighbouring
    // floats lie about 0.001 apart, so vertices placed in world space could land on other pixels.
    EXPECT_TRUE(std::ranges::equal(Testing::Screenshot().Pixels(), nearOrigin.Pixels()));

    flag.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(SeenAt(farAway + Vector3(5, 5, 0)), IsAbout(SKY));
}

TEST_F(DrawingTest, ASharedMaterialChangesAllAndACopyOnlyItsOwner) {
    MeshRenderer& left = Flag({-4, 0, 0}, "material: Red, static: true");
    MeshRenderer& right = Flag({2, 0, 0}, "material: Red, static: true");
    EXPECT_THAT(SeenAt({-3, 1, 0}), IsAbout(RED));

    // GetMaterial gives left a copy of its own, taken while the shared one was still red: red plus
    // green light is yellow. The change to the shared material then reaches right and not left,
    // though both are static.
    left.GetMaterial()->SetColor("_EmissionColor", {0, 1, 0, 1});
    right.SharedMaterial()->SetMainColor({0, 1, 0, 1});
    EXPECT_THAT(SeenAt({-3, 1, 0}), IsAbout(Color32(255, 255, 0)));
    EXPECT_THAT(SeenAt({3, 1, 0}), IsAbout(GREEN));
}

TEST_F(DrawingTest, EveryShaderCompilesAndDrawsWithAndWithoutATexture) {
    MeshRenderer& flag = Flag({0, 0, 0}, "outline: true");
    for (const auto& [name, shader] : EnumMembers<EShader>()) {
        flag.SetSharedMaterial(std::make_shared<Material>(shader));
        // Red alone is checked, because a lit shader may darken the colour; the sky has no red, so
        // a value over 100 means that the flag was drawn.
        EXPECT_GT(SeenAt({1, 1, 0}).r, 100) << name;
        flag.SharedMaterial()->SetMainTexture(std::make_shared<Texture>(Bitmap(1, 1, RED)));
        EXPECT_GT(SeenAt({1, 1, 0}).r, 100) << name;
    }
}

// The toon shader leaves out the steps that would change nothing, and shades a flat mesh once for each triangle. A
// flag without bones is flat; the same flag with bones is not, and is shaded pixel by pixel.
TEST_F(DrawingTest, AToonSurfaceLooksTheSameShadedOnceForEachTriangleOrPixelByPixel) {
    WriteAsset("StillFlag.glb", Testing::FlagGlb({{R"(,"skin":0)", ""}, {R"("animations")", R"("unused")"}}));
    MeshRenderer& flat =
        Spawn<MeshRenderer>(R"({position: [-4, 0, 0], components: {MeshRenderer: {model: StillFlag, static: true}}})");
    MeshRenderer& bent = Flag({2, 0, 0}, "static: true");
    ASSERT_TRUE(flat.GetModel()->meshes.at(0).isFlat);
    ASSERT_FALSE(bent.GetModel()->meshes.at(0).isFlat);

    struct Look {
        float rim;
        Color base, color, emission;
    };
    const Color white = Color::White();
    // The neutral values are white for a factor, black for what is added and 0 for the rim. The
    // looks leave different ones neutral: the third has a rim, the fourth an emission. With and
    // without a texture that makes eight materials.
    const Look looks[] = {
        {0.0f, white, {1.0f, 0.75f, 0.5f, 1.0f}, Color::Black()},
        {0.0f, {0.5f, 0.5f, 0.5f, 1.0f}, white, Color::Black()},
        {0.5f, white, {0.5f, 1.0f, 0.5f, 1.0f}, Color::Black()},
        {0.0f, white, {0.5f, 0.5f, 1.0f, 1.0f}, {0.25f, 0.125f, 0.0f, 1.0f}},
    };
    for (const Look& look : looks) {
        for (const bool isTextured : {false, true}) {
            auto material = std::make_shared<Material>();
            material->SetFloat("_Rim", look.rim);
            material->SetColor("_BaseColor", look.base);
            material->SetMainColor(look.color);
            material->SetColor("_EmissionColor", look.emission);
            material->SetColor("_SColor", {0.25f, 0.375f, 0.625f, 1.0f});
            if (isTextured) material->SetMainTexture(std::make_shared<Texture>(Bitmap(1, 1, {200, 150, 100})));
            flat.SetSharedMaterial(material);
            bent.SetSharedMaterial(material);
            const Color32 byPixel = SeenAt({3, 1, 0});
            const std::string what = fmt::format("rim {}, base {}, textured {}", look.rim, look.base.r, isTextured);
            EXPECT_THAT(SeenAt({-3, 1, 0}), IsAbout(byPixel)) << what;
            EXPECT_THAT(byPixel, ::testing::Not(IsAbout(SKY))) << what;
        }
    }
}

TEST_F(DrawingTest, SceneryIsMergedCulledAndStillFollowsItsObjects) {
    std::vector<MeshRenderer*> row;
    for (int index = 0; index < 200; ++index) row.push_back(&Flag({index * 3, 0, 0}, "material: Red, static: true"));
    EXPECT_EQ(Cost().batches, 1);
    // The view reaches x = 10, so of the flags at 0, 3, 6, 9, 12 and on the first four are in it,
    // with 2 triangles each.
    EXPECT_EQ(Cost().triangles, 4 * 2);

    row[0]->GetObject().SetActive(false);
    Destroy(&row[1]->GetObject());
    row[199]->GetTransform().SetPosition({-5, 0, 0});
    // Destroy is carried out by the Step. By then flag 0 is hidden, flag 1 at x = 3 is gone and
    // flag 199 has come from x = 597 to -5, so the merged scenery must have changed in three ways.
    Step();
    EXPECT_THAT(SeenAt({1, 1, 0}), IsAbout(SKY));
    EXPECT_THAT(SeenAt({4, 1, 0}), IsAbout(SKY));
    EXPECT_THAT(SeenAt({-4, 1, 0}), IsAbout(RED));

    row[0]->GetObject().SetActive(true);
    EXPECT_THAT(SeenAt({1, 1, 0}), IsAbout(RED));
    camera->GetTransform().SetPosition({300, 0, -10});
    EXPECT_THAT(SeenAt({301, 1, 0}), IsAbout(RED));
}

TEST_F(DrawingTest, ManyMovingMeshesAreOneBatchAndTheirOutlinesAnother) {
    for (int index = 0; index < 100; ++index) Flag({0, 0, index});
    EXPECT_EQ(Cost().batches, 1);

    Outline* outline = Flag({0, 0, 0}).GetObject().AddComponent<Outline>();
    EXPECT_EQ(Cost().outlineTriangles, 2);
    outline->SetEnabled(false);
    EXPECT_EQ(Cost().outlineTriangles, 0);
}

TEST_F(DrawingTest, ASkinnedModelIsPosedOnlyWhenSeenOrFollowed) {
    MeshRenderer& flag = Flag({0, 0, 0}, "material: Red", "SkinnedRenderer");
    flag.GetTransform().SetLocalScale(Vector3(3));
    EXPECT_THAT(SeenAt({0.5f, 4, 0}), IsAbout(RED));
    const Waver* waver = flag.GetObject().AddComponent<Waver>();
    // Three steps without a drawing ask for no pose. The next SeenAt draws and asks once; the
    // waved flag has left the point, which shows sky.
    Step(3);
    EXPECT_EQ(waver->timesAsked, 0);
    EXPECT_THAT(SeenAt({0.5f, 4, 0}), IsAbout(SKY));

    flag.GetTransform().SetPosition({100, 0, 0});
    Cost();
    EXPECT_EQ(waver->timesAsked, 1);

    // The flag is still out of view, so it is the socket that makes it posed. Turned by 90 degrees
    // about y, the socket's offset along z points along +x.
    const Transform& socket =
        Spawn("components: {BoneSocket: {bone: Tip, offset: [0, 0, 1]}}", &flag.GetTransform()).GetTransform();
    Step();
    EXPECT_LT(glm::distance(socket.Position(), Vector3(109, 6, 0)), 0.001f);
    EXPECT_NEAR(socket.EulerAngles().y, 90, 0.01);
}

TEST_F(DrawingTest, SeeThroughThingsGoByOrderThenDepthAndHideBehindSolids) {
    WriteAsset("Dot.svg", R"(<svg width="400" height="400"><rect width="400" height="400" fill="#fff"/></svg>)");
    Spawn(R"({position: [0, 0, 1], components: {SpriteRenderer: {sprite: Dot, color: "#ff000080"}}})");
    Spawn(R"({position: [0, 0, 2], components: {SpriteRenderer: {sprite: Dot, color: "#00ff00"}}})");
    // The nearer, half-clear red was spawned first, yet is drawn last: 0x80 is 128 of 255, so red
    // gives 128 and the green behind it keeps 127. Both use the same sprite, which lets them share
    // a batch.
    EXPECT_THAT(SeenAt({1, 1, 1}), IsAbout(Color32(128, 127, 0)));
    EXPECT_EQ(Cost().batches, 1);

    Spawn(R"({position: [0, 0, 3], components: {SpriteRenderer: {sprite: Dot, color: "#00ff00", order: 1}}})");
    // The higher order wins over depth: this one is farthest away and still covers both. Order
    // does not lift it over solids, as the flag at z = 0 shows.
    EXPECT_THAT(SeenAt({1, 1, 1}), IsAbout(GREEN));
    Flag({0, 0, 0});
    EXPECT_THAT(SeenAt({1, 1, 0}), IsAbout(RED));
}

TEST_F(DrawingTest, ACameraWithATextureDrawsItsLayersOverNothing) {
    camera->SetCullingMask(LayerMask::Of(0));
    Flag({-4, 0, 0});
    Flag({2, 2, 0}).GetObject().SetLayer(Layers::Find("Preview"));
    const auto& portrait = Spawn<Camera>(R"({position: [0, 0, -10], components: {Camera:
        {fieldOfView: 90, cullingMask: Preview, background: "#00000000", targetSize: [20, 20], order: -1}}})");
    EXPECT_EQ(Camera::Main(), camera.Get());
    EXPECT_THAT(SeenAt({3, 3, 0}), IsAbout(SKY));

    const Bitmap& picture = portrait.TargetTexture()->Pixels();
    // With 20 pixels across 20 units, one unit is one pixel: 13, 13 is the point 3, 3 on the
    // Preview flag, and 7, 11 is -3, 1 on the flag that the mask leaves out.
    EXPECT_THAT(picture.At(13, 13), IsAbout(RED));
    EXPECT_EQ(picture.At(7, 11).a, 0);
}

TEST_F(DrawingTest, CamerasOfTheScreenRestWhileAnOpaqueSheetCoversIt) {
    Flag({0, 0, 0});
    const auto& portrait = Spawn<Camera>(R"({position: [0, 0, -10], components: {Camera:
        {fieldOfView: 90, background: "#00000000", targetSize: [20, 20], order: -1}}})");
    SceneObject& sheet = Spawn(R"({components: {Canvas: {}}, children: [
        {name: Sheet, components: {Image: {color: "#00ff00"}, CanvasGroup: {alpha: 0.5}}}]})");
    EXPECT_EQ(Cost().triangles, 2 + 2 + 2);
    EXPECT_FALSE(Global<RenderWorld>().WorldRested());

    Ref(sheet.Find("Sheet"))->GetComponent<CanvasGroup>()->SetAlpha(1);
    EXPECT_EQ(Cost().triangles, 2);  // The portrait; the screen is cleared to the sheet's colour.
    EXPECT_TRUE(Global<RenderWorld>().WorldRested());
    EXPECT_THAT(Testing::Screenshot().At(50, 50), IsAbout(GREEN));
    EXPECT_THAT(portrait.TargetTexture()->Pixels().At(11, 11), IsAbout(RED));

    sheet.SetActive(false);
    EXPECT_THAT(SeenAt({1, 1, 0}), IsAbout(RED));
    EXPECT_FALSE(Global<RenderWorld>().WorldRested());
}

TEST_F(DrawingTest, APlainSheetOverTheScreenIsClearedToAndHidesEveryOverlayBelowIt) {
    struct Banner : IOverlay {
        void DrawOverlay(DrawList& list) override {
            const auto corner = [](float x, float y) { return DrawVertex{{x * 100, y * 100, 0}, {}, RED}; };
            list.AddQuads({}, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
    } banner;
    // The banner goes first, below the interface.
    Global<RenderWorld>().Remove(Global<UISystem>());
    Global<RenderWorld>().Add(banner);
    Global<RenderWorld>().Add(Global<UISystem>());
    SceneObject& canvas = Spawn(R"({components: {Canvas: {}, CanvasGroup: {}}, children: [
        {name: Below, rect: {size: 40}, components: {Image: {color: "#ff0000"}}},
        {name: Sheet, components: {Image: {color: "#00ff00"}}},
        {name: Over, components: {Image: {color: "#0000ff80"}}}]})");
    struct Case {
        Color sheet;
        float groupAlpha;
        int triangles;
        Color32 seen;
    };
    // Under an opaque sheet Over alone is drawn: 2 triangles. Otherwise banner, Below, Sheet and
    // Over make 8. In the second case half green over red gives 127.5, 127.5, 0, and Over, at 0.5
    // times 0.502, puts blue in place of a quarter of that: 96, 96, 64. In the third Over keeps
    // its own 0.502: 64, 64, 128.
    for (const auto& [sheet, groupAlpha, triangles, seen] : {
             Case{{0, 1, 0, 1}, 1, 2, {0, 127, 128}},  // Only what lies over the sheet is drawn.
             Case{{0, 1, 0, 1}, 0.5f, 2 + 2 + 2 + 2, {96, 96, 64}},
             Case{{0, 1, 0, 0.5f}, 1, 2 + 2 + 2 + 2, {64, 64, 128}},
         }) {
        SCOPED_TRACE(fmt::format("sheet alpha {}, group alpha {}", sheet.a, groupAlpha));
        Ref(canvas.Find("Sheet"))->GetComponent<Image>()->SetColor(sheet);
        canvas.GetComponent<CanvasGroup>()->SetAlpha(groupAlpha);
        EXPECT_EQ(Cost().triangles, triangles);
        EXPECT_THAT(Testing::Screenshot().At(50, 50), IsAbout(seen));
    }
    // The banner is a local, so it has to be taken out before it goes out of scope.
    Global<RenderWorld>().Remove(banner);
}

TEST_F(DrawingTest, AFrameDrawnStraightIntoTheWindowIsTheFrameThatAPictureHolds) {
    Flag({4, 4, 0});
    Spawn(R"({components: {Canvas: {}}, children: [
        {name: Sheet, rect: {pos: [-20, -20], size: 40}, components: {Image: {color: "#00ff0080"}}}]})");
    // Both pictures are taken before the window exists, since later frames go straight into it.
    // The screen gets its full size back before the window is made, and the window keeps 100
    // pixels across when the screen is narrowed again.
    const Bitmap square = Testing::Screenshot();
    Screen::SetSize({60, 100});
    const Bitmap narrow = Testing::Screenshot();
    Screen::SetSize({100, 100});

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Window window;
    if (!Gl::Framebuffer::DrawsIntoWindow()) GTEST_SKIP() << "a frame for the window is drawn into a picture here";
    EXPECT_TRUE(std::ranges::equal(Testing::Screenshot().Pixels(), square.Pixels()));
    ASSERT_TRUE(Global<RenderWorld>().Frame()->IsWindow());

    // Between black sides, as in a window wider than a phone.
    Screen::SetSize({60, 100});
    Global<RenderWorld>().DrawForWindow(20);
    Global<RenderWorld>().DrawFrame();
    Global<RenderWorld>().Frame()->CopyToWindow(20);
    const Bitmap whole = Gl::Framebuffer(100, 100, 0).Read();
    for (int y = 0; y < 100; y += 9) {
        for (int x = 0; x < 100; ++x) {
            // The frame is 60 wide and starts at 20, so columns 20 to 79 are picture, and column
            // 20 is the picture's column 0.
            const bool isSide = x < 20 || x >= 80;
            ASSERT_EQ(whole.At(x, y), isSide ? Color32(0, 0, 0) : narrow.At(x - 20, y)) << x << ", " << y;
        }
    }
}

TEST_F(DrawingTest, UnderAnOpaqueSheetTheWindowKeepsNothingOfTheFrameBefore) {
    Flag({4, 4, 0});
    SceneObject& canvas = Spawn(R"({components: {Canvas: {}}, children: [
        {name: Sky, components: {Gradient: {stops: [{at: 0, color: "#ff0000"}, {at: 1, color: "#00ff00"}]}}},
        {name: Mark, rect: {size: 20}, components: {Image: {color: "#0000ff80"}}}]})");
    const Bitmap covered = Testing::Screenshot();
    SceneObject& sky = *canvas.Find("Sky");

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Window window;
    if (!Gl::Framebuffer::DrawsIntoWindow()) GTEST_SKIP() << "a frame for the window is drawn into a picture here";
    // Each covered frame follows one that drew the world, so leftovers of the red flag or the sky
    // would show. A gradient has no single colour that the screen could be cleared to.
    for (const bool isCovered : {false, true, false, true}) {
        sky.SetActive(isCovered);
        const Bitmap shot = Testing::Screenshot();
        ASSERT_TRUE(Global<RenderWorld>().Frame()->IsWindow());
        EXPECT_EQ(Global<RenderWorld>().WorldRested(), isCovered);
        if (!isCovered) continue;
        // The window may round a shade of the gradient apart from the picture; what was there before is far off.
        for (std::size_t i = 0; i < shot.Pixels().size(); ++i) {
            ASSERT_THAT(shot.Pixels()[i], IsAbout(covered.Pixels()[i])) << "pixel " << i;
        }
    }
}

TEST_F(DrawingTest, ABodyThatIsSeenThroughShowsItsSilhouetteWhereSomethingSolidHidesIt) {
    constexpr Color32 SILHOUETTE{46, 77, 168};
    WriteAsset("Green.material.yaml", R"({shader: Unlit, _Color: "#00ff00"})");
    SceneObject& body = Flag({0, 0, 0}).GetObject();
    Flag({0, 0, -2}, "material: Green").GetTransform().SetLocalScale({1, 0.5f, 1});
    EXPECT_THAT(SeenAt({1, 0.5f, 0}), IsAbout(GREEN));

    auto* seenThrough = body.AddComponent<SeenThrough>();
    // The camera's ray to 1, 0.5, 0 passes the cover's plane at 0.8, 0.4 and meets the cover. The
    // ray to 1, 1.8, 0 passes there at a height of 1.44, above the cover, and the body keeps its
    // colour. At x = -1 there is no body, hence no silhouette.
    EXPECT_THAT(SeenAt({1, 0.5f, 0}), IsAbout(SILHOUETTE));
    EXPECT_THAT(SeenAt({1, 1.8f, 0}), IsAbout(RED));
    EXPECT_THAT(SeenAt({-1, 0.5f, 0}), IsAbout(SKY));
    seenThrough->SetEnabled(false);
    EXPECT_THAT(SeenAt({1, 0.5f, 0}), IsAbout(GREEN));
}

// A marker kept whole, such as the guide arrow, is drawn in its own colours over the solid body in front of it, where a
// silhouette would be. A body kept in sight in front of it still hides it.
TEST_F(DrawingTest, ABodyKeptWholeIsDrawnOverWhatStandsInFrontButUnderABodyKeptInSight) {
    constexpr Color32 WHITE{255, 255, 255};
    WriteAsset("Green.material.yaml", R"({shader: Unlit, _Color: "#00ff00"})");
    WriteAsset("White.material.yaml", R"({shader: Unlit, _Color: "#ffffff"})");
    Spawn(R"({components: {MeshRenderer: {model: Flag, material: Red}, SeenThrough: {whole: true}}})");
    Flag({0, 0, -2}, "material: Green").GetTransform().SetLocalScale({1, 0.5f, 1});
    EXPECT_THAT(SeenAt({1, 0.5f, 0}), IsAbout(RED));

    // At z = -4 the ray to 1.6, 0.5, 0 passes at 0.96, 0.3, through this body, which is in front
    // of both others. The ray to 0.3, 0.5, 0 passes at x = 0.18, left of its edge at 0.56.
    MeshRenderer& kept = Flag({0.56f, -1, -4}, "material: White");
    kept.GetObject().AddComponent<SeenThrough>();
    kept.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    EXPECT_THAT(SeenAt({1.6f, 0.5f, 0}), IsAbout(WHITE)) << "the kept body in front";
    EXPECT_THAT(SeenAt({0.3f, 0.5f, 0}), IsAbout(RED));
}

// A body in front of one that is kept in sight fades. While it is still mostly there, it hides the kept one as a solid
// body does, so that the silhouette shows over it, and it is thinned only around that; once faint, the kept one shows
// through it in its own colours.
TEST_F(DrawingTest, ABodyThatFadesInFrontOfOneSeenThroughShowsItsSilhouetteUntilItIsFaint) {
    constexpr Color32 SILHOUETTE{46, 77, 168};
    WriteAsset("Green.material.yaml", R"({shader: Unlit, _Color: "#00ff00"})");
    Flag({0, 0, 0}).GetObject().AddComponent<SeenThrough>();
    MeshRenderer& cover = Flag({0, 0, -2}, "material: Green");
    cover.GetTransform().SetLocalScale({1, 0.5f, 1});
    const Vector3 overBody{1, 0.5f, 0};
    const Vector3 overSky{1.9f, 0.2f, -2};  // Nearer the camera, the cover is drawn wider than the body.
    const auto mix = [](Color32 over, Color32 under, float opacity) {
        const auto channel = [&](int a, int b) {
            return static_cast<std::uint8_t>(std::lround(a * opacity + b * (1 - opacity)));
        };
        return Color32(channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b));
    };
    // Steps in which fades are drawn.
    for (const float opacity : {0.875f, 0.625f}) {
        // At 0.875 green over sky is 0, 223, 32. The point over the body shows no such mix, since
        // the silhouette takes its place there.
        cover.SetOpacity(opacity);
        EXPECT_THAT(SeenAt(overBody), IsAbout(SILHOUETTE)) << opacity;
        EXPECT_THAT(SeenAt(overSky), IsAbout(mix(GREEN, SKY, opacity))) << opacity;
    }
    cover.SetOpacity(0.375f);
    EXPECT_THAT(SeenAt(overBody), IsAbout(mix(GREEN, RED, 0.375f)));
    EXPECT_THAT(SeenAt(overSky), IsAbout(mix(GREEN, SKY, 0.375f)));
}

// What a body that is kept in sight is drawn with is gathered once, and again when a renderer comes below it, leaves
// it or is made below it; one that is destroyed drops out.
TEST_F(DrawingTest, ABodySeenThroughKnowsItsRenderersAsTheyComeAndGo) {
    MeshRenderer& body = Flag({0, 0, 0});
    SeenThrough& keeper = *body.GetObject().AddComponent<SeenThrough>();
    MeshRenderer& carried = Flag({4, 0, 0});
    const auto kept = [&] {
        std::vector<const MeshRenderer*> renderers;
        for (const MeshRenderer* renderer : keeper.Renderers()) {
            if (renderer) renderers.push_back(renderer);
        }
        return renderers;
    };
    EXPECT_THAT(kept(), testing::ElementsAre(&body));
    carried.GetTransform().SetParent(&body.GetTransform());
    EXPECT_THAT(kept(), testing::UnorderedElementsAre(&body, &carried));
    carried.GetTransform().SetParent(nullptr);
    EXPECT_THAT(kept(), testing::ElementsAre(&body));

    SceneObject& made = *Instantiate(carried.GetObject(), &body.GetTransform());
    Step();
    EXPECT_THAT(kept(), testing::UnorderedElementsAre(&body, made.GetComponent<MeshRenderer>()));
    Destroy(&made);
    Step();
    EXPECT_THAT(kept(), testing::ElementsAre(&body));
}

TEST_F(DrawingTest, AnOverlayShowsATextureThatWasRewrittenAfterItWasDrawn) {
    struct Banner : IOverlay {
        void DrawOverlay(DrawList& list) override {
            const auto corner = [](float x, float y) { return DrawVertex{{x * 100, y * 100, 0}, {x, y}, GREEN}; };
            list.AddQuads({.texture = glyphs, .distanceField = true},
                          std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
        std::shared_ptr<Texture> glyphs = std::make_shared<Texture>(4, 4);
    } banner;
    Global<RenderWorld>().Add(banner);
    EXPECT_THAT(Testing::Screenshot().At(12, 62), IsAbout(SKY));

    // Texels are 25 pixels wide. This writes row 2 from the left: 160 at pixels 0 to 24 and 100 at
    // 25 to 49. As a distance field 160 counts as inside the glyph and 100 as outside. The points
    // 12, 62 and 37, 62 are near the texels' middles, where neighbours hardly blend in.
    banner.glyphs->UpdateAlpha(0, 2, 2, 1, {160, 100});
    const Bitmap picture = Testing::Screenshot();
    EXPECT_THAT(picture.At(12, 62), IsAbout(GREEN));
    EXPECT_THAT(picture.At(37, 62), IsAbout(SKY));
    Global<RenderWorld>().Remove(banner);
}

TEST_F(DrawingTest, OverTheBudgetMergedSceneryLetsGoOfItsModelAndLooksTheSame) {
    const MeshRenderer& still = Flag({-4, 0, 0}, "material: Red, static: true");
    MeshRenderer& waving = Flag({4, 0, 0});
    const Bitmap before = Testing::Screenshot();
    const std::weak_ptr<const Model> stillModel = still.GetModel();
    const std::weak_ptr<const Model> wavingModel = waving.GetModel();
    EXPECT_EQ(stillModel.lock(), wavingModel.lock());  // One file, one model, until it is let go.

    GraphicsMemory::Current()->SetBudget(0);
    Testing::Screenshot();
    const Bitmap after = Testing::Screenshot();
    EXPECT_TRUE(std::ranges::equal(after.Pixels(), before.Pixels()));
    EXPECT_FALSE(wavingModel.expired());  // Drawn in every frame.

    // With the moving flag gone, the scenery is the last user; it is drawn from what was merged,
    // so the model can be let go while the still flag stays in the picture.
    Destroy(&waving.GetObject());
    Step();
    Testing::Screenshot();
    Testing::Screenshot();
    EXPECT_TRUE(wavingModel.expired());
    EXPECT_THAT(SeenAt({-3, 1, 0}), IsAbout(RED));
    EXPECT_TRUE(still.GetModel());  // Read again on demand.
}

/// Draws a picture from an atlas page, a glyph, and a texture of its own over the world.
struct Pictures : IOverlay {
    void DrawOverlay(DrawList& list) override {
        // Places a square of 30 by 30 pixels at the given left edge; 5, 35 and 65 set the three
        // side by side without overlap. The region, the glyph and the atlas are asked for at each
        // drawing, so textures made anew are picked up.
        const auto quad = [&](DrawState state, Rect uv, float left) {
            const auto corner = [&](float x, float y) {
                return DrawVertex{
                    {left + x * 30, 10 + y * 30, 0}, uv.Min() + uv.Size() * Vector2(x, y), Color32{255, 255, 255}};
            };
            list.AddQuads(state, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        };
        const Sprite::Region& region = sprite->GetRegion();
        quad({.texture = region.texture}, region.uv, 5);
        const Font::Glyph glyph = Font::Default().GetGlyph(U'W');
        quad({.texture = Font::Default().Atlas(), .distanceField = true}, glyph.uv, 35);
        quad({.texture = sprite->Picture()}, {0, 0, 1, 1}, 65);
    }

    Asset<Sprite> sprite = Resources::Load<Sprite>("Badge");
};

TEST_F(DrawingTest, WhatWasLetGoOrLostWithTheContextIsMadeAgainAsItWas) {
    WriteAsset("Badge.svg", R"(<svg width="16" height="16"><circle cx="8" cy="8" r="7" fill="#f80"/></svg>)");
    WriteAsset("Green.material.yaml", R"({shader: Unlit, _Color: "#00ff00"})");
    for (int index = -3; index <= 3; ++index) Flag({index * 3, -6, 0}, "material: Green, static: true");
    Flag({0, 2, 0}, "outline: true");
    Pictures pictures;
    Global<RenderWorld>().Add(pictures);
    const Bitmap before = Testing::Screenshot("Before");
    EXPECT_GT(GraphicsMemory::Current()->Count(), 3u);

    // The losses are tried one after the other on the same scene, so the second starts from what
    // was made again after the first. Both are held against the one picture taken before them.
    const std::pair<std::string_view, std::function<void()>> losses[] = {
        {"pause",
         [&] {
             GetRuntime().SetPaused(true);
             EXPECT_EQ(GraphicsMemory::Current()->Held(), 0u);
             EXPECT_EQ(GraphicsMemory::Current()->Count(), 0u);
             Step(3);
             GetRuntime().SetPaused(false);
         }},
        {"context", [] { Gl::Context::Install(std::make_shared<Gl::Context>()); }},
    };
    for (const auto& [loss, lose] : losses) {
        lose();
        const Bitmap after = Testing::Screenshot(loss);
        EXPECT_TRUE(std::ranges::equal(after.Pixels(), before.Pixels())) << loss;
    }
    Global<RenderWorld>().Remove(pictures);
}

}  // namespace
}  // namespace Engine
