/*
 * Exercises the on-screen log, the frame rate meter, texture scaling and screenshots. The log and
 * the meter are read back through the shared ScreenLogPrinter and the labels it leaves with
 * DebugLabels. Scaling is checked pixel by pixel on small generated bitmaps, and a screenshot is
 * read from disk again and decoded.
 */
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/debug_labels.h"
#include "engine/render/render_texture.h"
#include "foundation/developer/frame_helper.h"
#include "foundation/developer/screen_log_printer.h"
#include "foundation/developer/screen_shot_util.h"
#include "foundation/developer/texture_scale_util.h"
#include "support/engine_fixture.h"

namespace Quillane {
namespace {

using Engine::Bitmap;
using Engine::Color32;
using Engine::DebugLabels;
using Engine::Texture;

using DeveloperTest = Testing::EngineFixture;

TEST_F(DeveloperTest, TheScreenLogOutlinesEachLineBelowTheSafeAreasTop) {
    ScreenLogPrinter::SetDevelopmentTest([] { return true; });
    ScreenLogPrinter& log = ScreenLogPrinter::Instance();
    // The second "a" gets the handler that the first one made, so eight calls leave seven lines.
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "a"}) {
        log.GetPrinterHandler(key).SetLog("text");
    }
    Engine::Screen::SetSafeArea(Engine::Rect{0, 20, 540, 900});
    const std::vector<Engine::DebugLabel> labels = DebugLabels::Collect();
    // A line is five labels: four black ones for the outline, then the text itself at index 4.
    ASSERT_EQ(labels.size(), 7U * 5);
    EXPECT_EQ(labels[0].color, Engine::Color::Black());
    EXPECT_EQ(labels[4].area.Min(), Engine::Vector2(15, 55));
    EXPECT_EQ(labels.back().text, "[g] text");
    // Lines are 24 apart, so the seventh starts six steps below the first.
    EXPECT_FLOAT_EQ(labels.back().area.y, 55 + 6 * 24);
    EXPECT_EQ(labels.back().color, labels[4].color);

    log.SetUseDebugLogScreen(false);
    EXPECT_TRUE(DebugLabels::Collect().empty());
    // Switching the log off hides the lines but keeps them, so the same number returns.
    log.SetUseDebugLogScreen(true);
    EXPECT_EQ(DebugLabels::Collect().size(), labels.size());
}

TEST_F(DeveloperTest, TheMeterWarmsUpThenReportsWholeSteps) {
    std::vector<float> reports;
    FrameHelper::Init(true, 4);
    FrameHelper::AddOnChangeFrameListener({this, [&](float average) { reports.push_back(average); }});
    const auto& line = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    GetRuntime().Step(1.0 / 17.2);
    // The average is over four frames from the start, with the missing ones as 0: 17.2 / 4 = 4.3.
    EXPECT_EQ(line.Log(), "MIN: 17.2,  MAX: 17.2,  AVG: 4.3");
    Step(3);
    // Three frames at 60 fill the window: (17.2 + 180) / 4 = 49.3. MIN and MAX are back at their
    // starting values here, and no listener has been called yet.
    EXPECT_EQ(line.Log(), "MIN: 300,  MAX: 0,  AVG: 49.3");
    EXPECT_TRUE(reports.empty());
    Step(3);
    // These frames push 17.2 out of the window, leaving four times 60. The average then stays put,
    // so one report is enough.
    EXPECT_THAT(reports, testing::ElementsAre(testing::FloatNear(60, 1e-3f)));
    EXPECT_TRUE(DebugLabels::Collect().empty()) << "a release build has no overlay";
}

/// Red rises from left to right and green from the bottom up, by 100 per pixel.
Bitmap Gradient(int width, int height) {
    // Holds for sizes up to 3, since a fourth pixel would be 300 and wrap to 44 in a byte.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.At(x, y) = Color32(static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 100), 0);
        }
    }
    return bitmap;
}

TEST_F(DeveloperTest, ScalingFillsEveryRowWhicheverThreadHasIt) {
    for (const bool isBilinear : {false, true}) {
        Texture texture(Gradient(2, 2));
        TextureScaleUtil::ChangeScale(&texture, 4, 50, isBilinear);
        for (int y = 0; y < 50; ++y) {
            // Bilinear rows climb by 100 / 50 = 2 each. Otherwise the integer division comes first
            // and picks source row 0 for rows 0 to 24 and row 1 from 25 on. Column 3 of 4 likewise
            // lies at 0.75, giving 75, or takes source column 1, giving 100.
            const auto green = static_cast<std::uint8_t>(isBilinear ? y * 2 : y / 25 * 100);
            EXPECT_EQ(texture.Pixels().At(3, y), Color32(isBilinear ? 75 : 100, green, 0)) << y;
        }
    }
}

TEST_F(DeveloperTest, ScalingTakesASourceOfOnePixelAndRefusesSizesBelowOne) {
    Texture texture(Gradient(1, 1));
    // A single pixel has no right or upper neighbour to blend with, so the sampling must stay
    // inside the source.
    TextureScaleUtil::ChangeScale(&texture, 3, 2, true);
    EXPECT_EQ(texture.Pixels().At(2, 1), Color32(0, 0, 0));
    ExpectError("width 가 정상적이지 않습니다.");
    // Both sizes are bad, but the width is reported first and ends the call.
    TextureScaleUtil::ChangeScale(&texture, -1, 0, true);
    ExpectError("height 가 정상적이지 않습니다.");
    TextureScaleUtil::ChangeScale(&texture, 1, -1, false);
    EXPECT_EQ(texture.Width(), 3);
}

TEST_F(DeveloperTest, AScreenshotLeavesTheCamerasTargetAsItWas) {
    auto& camera = Spawn<Engine::Camera>("components: {Camera: {background: '#ff0000'}}");
    const std::string folder = options.dataDir / "shots";
    ScreenShotUtil::SaveScene(folder + "/", "shot", &camera, 16);
    EXPECT_EQ(camera.TargetTexture(), nullptr);
    EXPECT_EQ(CountLogLines(folder + "/shot.png"), 1);
    const std::string png = Engine::Files::Read(folder + "/shot.png").value();
    const Bitmap shot = Bitmap::FromPng(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_EQ(shot.Width(), 16);
    EXPECT_EQ(shot.At(15, 15), Color32(255, 0, 0));

    const auto ownTarget = std::make_shared<Engine::RenderTexture>(8, 8);
    camera.SetTargetTexture(ownTarget);
    // The folder works with or without a closing slash, and a name that already contains ".png"
    // gets no second ending.
    ScreenShotUtil::SaveScene(folder, "own.png.bak", &camera, 8);
    EXPECT_EQ(camera.TargetTexture(), ownTarget);
    EXPECT_TRUE(Engine::Files::Exists(folder + "/own.png.bak"));

    ExpectError("missing/shot.png");
    ScreenShotUtil::SaveScene(folder, "missing/shot", &camera, 8);
    // The failed save must not report success, so the count stays at the two that worked.
    EXPECT_EQ(CountLogLines("화면 저장을 완료했습니다."), 2);
}

}  // namespace
}  // namespace Quillane
