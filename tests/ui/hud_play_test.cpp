/*
 * Plays the booted game with a simulated finger and checks what the screen then shows. A test
 * boots, presses buttons or sets player data, steps time so that the views catch up, and then
 * reads labels, scales and rectangles from scene objects found by path. Player data, currency and
 * shop state are reached through static calls. Order matters: saves are written before the boot
 * that reads them, and positions are noted before the change they are compared with.
 */
#include "characters/attack_data.h"
#include "characters/player/hp_data.h"
#include "characters/player/playable_character.h"
#include "data/audio/audio_manager.h"
#include "data/save/file_save_util.h"
#include "engine/core/global.h"
#include "engine/core/json.h"
#include "engine/platform/browser.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/canvas_survey.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_system.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "session/audio/haptic_helper.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/progress/user_save_data.h"
#include "session/screen_manager.h"
#include "shop/shop_manager.h"
#include "support/game_fixture.h"
#include "support/overlaps.h"
#include "ui/counters/meat_hud.h"
#include "ui/hud/bottom_ui_view.h"
#include "ui/panels/hp_info_view.h"
#include "ui/panels/info_view.h"
#include "ui/popups/option_popup_view.h"
#include "ui/ui_manager.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_message.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Quillane::AudioManager;
using Testing::Finger;
using Testing::UITarget;

class HudPlayTest : public Testing::GameFixture {
protected:
    static std::string TextAt(const char* path) { return UITarget(path).GetObject().GetComponent<Label>()->GetText(); }
    static bool IsShown(const char* path) { return UITarget(path).GetObject().IsActiveInScene(); }
    /// Whether the rectangles of the two, as drawn, have some of the screen in common.
    static bool Overlap(const char* a, const char* b) {
        // Takes the smallest and largest x and y of the corners, so the result is an upright box
        // even if the element is turned or mirrored.
        const auto bounds = [](const char* path) {
            const auto corners = UITarget(path).GetObject().GetRectTransform().WorldCorners();
            Vector2 low(corners[0]), high(corners[0]);
            for (const Vector3& corner : corners) {
                low = glm::min(low, Vector2(corner));
                high = glm::max(high, Vector2(corner));
            }
            return std::pair(low, high);
        };
        const auto [lowA, highA] = bounds(a);
        const auto [lowB, highB] = bounds(b);
        // Both comparisons are strict, so boxes that merely share an edge do not overlap: x from 0
        // to 10 and from 10 to 20 gives 10 < 10, which is false.
        return glm::all(glm::lessThan(lowA, highB)) && glm::all(glm::lessThan(lowB, highA));
    }
    UIManager& UI() const { return *Field().UIManager; }
};

TEST_F(HudPlayTest, ANewPlayerIsShownHowToSteerUntilTheyReachTheNest) {
    BootAsSaved();
    const Ref hint = UITarget("Joystick/Hint").GetObject().GetComponent<CanvasGroup>();
    StepSeconds(0.5);
    EXPECT_EQ(hint->Alpha(), 1);

    // The finger stays down through the half second, since the hint is expected to be gone while
    // the stick is held.
    finger.Down(UITarget(*hint).Center());
    StepSeconds(0.5);
    EXPECT_EQ(hint->Alpha(), 0) << "a press on the hint must reach the joystick";
    finger.Up();

    ASSERT_TRUE(WalkTo(Spot(1, "Hatcher1")));
    Step(2);
    EXPECT_FALSE(hint->GetObject().IsActiveInScene());
}

TEST_F(HudPlayTest, TheTutorialsMessageLetsThePlayerSeeTheArrowAndWhatItNames) {
    BootAsSaved();
    StepSeconds(1);
    const auto& message = *Scene::FindFirst<OnboardingMessage>();
    const CanvasGroup& sight = *message.GetObject().GetComponent<CanvasGroup>();
    const SceneObject& plate = *message.GetObject().Find("RTF_Text/Plate");
    // The plate's corners in world space are compared with a screen point as they are, which holds
    // as long as the canvas's world units are screen pixels and the plate is not rotated. Points
    // on the edge count as under the message.
    const auto isUnderMessage = [&](Vector3 point) {
        const Rect local = plate.GetRectTransform().LocalRect();
        const Vector3 low = plate.GetTransform().TransformPoint({local.Min(), 0});
        const Vector3 high = plate.GetTransform().TransformPoint({local.Max(), 0});
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(point);
        return seen.x >= low.x && seen.x <= high.x && seen.y >= low.y && seen.y <= high.y;
    };
    const Ref arrow = OnboardingManager::Arrow();
    ASSERT_TRUE(arrow->IsShown());
    EXPECT_FALSE(isUnderMessage(arrow->GetTransform().Position())) << "the arrow floats ahead of the dinosaur";
    EXPECT_EQ(sight.Alpha(), 1);
    Shot("find_nest_start");

    // Up to the nest by the stick: whenever the nest or the arrow over it has been under the message for a moment,
    // the message has given way, so that the arrow never lies across its words; and it is back once they are clear.
    const Vector3 nest = Spot(1, "Hatcher1");
    // The first two count consecutive samples and reset one another; gaveWay counts the samples,
    // from the third covered one on, at which the message was checked to be hidden. Five covered
    // samples in a row therefore add three.
    int coveredFor = 0, clearFor = 0, gaveWay = 0;
    while (glm::length(Math::Flat(nest - PlayerPosition())) > 3.5f) {
        Steer(nest - PlayerPosition(), 0.1, false);
        const bool isCovered = isUnderMessage(nest) || isUnderMessage(nest + Math::UP * 3.0f) ||
                               isUnderMessage(arrow->GetTransform().Position());
        coveredFor = isCovered ? coveredFor + 1 : 0;
        clearFor = isCovered ? 0 : clearFor + 1;
        // Nothing is asked of a clear view before the message has first given way; afterwards
        // three clear samples in a row must bring it back.
        if (clearFor >= 3 && gaveWay > 0) EXPECT_EQ(sight.Alpha(), 1) << Text::ToString(PlayerPosition());
        if (coveredFor < 3) continue;
        EXPECT_EQ(sight.Alpha(), 0) << Text::ToString(PlayerPosition());
        if (++gaveWay == 1) Shot("find_nest_message_gives_way");
        // Ends the walk if the player is held up beneath the message, where the distance would
        // never fall to 3.5.
        ASSERT_LT(gaveWay, 200);
    }
    finger.Up();
    EXPECT_GT(gaveWay, 0) << "the walk passes the nest under the message";
}

TEST_F(HudPlayTest, ADragAnywhereOnTheFieldSteers) {
    Boot();
    // Bare field, and the read-outs that lie over it.
    const Vector2 starts[] = {{270, 480}, {30, 250}, UITarget("Cargo/Gauge").Center(), UITarget("Experience").Center()};
    float side = 1;
    for (const Vector2 start : starts) {
        const Vector3 before = PlayerPosition();
        finger.Down(start);
        finger.Move(start + Vector2(side * 25, 0));
        StepSeconds(0.3);
        finger.Up();
        // A drag to the screen's right is expected to move the player along +x and -z on the
        // ground. Multiplying by side makes a left drag count as well: a move of (-0.3, 0, 0.3)
        // gives a dot product of -0.6, and times -1 that is 0.6, above 0.2.
        EXPECT_GT(side * glm::dot(PlayerPosition() - before, Vector3(1, 0, -1)), 0.2f) << start.x << ", " << start.y;
        side = -side;
    }
}

TEST_F(HudPlayTest, OptionsSurviveARestartAndUnsetLinksDoNothing) {
    Boot();
    finger.Press("BTN_Option");
    StepSeconds(0.5);
    // Music is left alone, so that after the restart the saved switches can be told from a state
    // in which they were all off or all reset to on.
    for (const char* row : {"BTN_Sound", "BTN_Haptic"}) finger.Press(row);
    finger.Tap(UITarget("BTN_EnterYoutube").Center());
    EXPECT_TRUE(Browser::Opened().empty());
    StepSeconds(0.2);
    Shot("options");
    finger.Press("OptionPopupView/BTN_Close");
    StepSeconds(0.3);
    EXPECT_FALSE(UI().OptionView()->GetObject().IsActiveSelf());

    Reboot();
    EXPECT_TRUE(AudioManager::IsMuteSFX());
    EXPECT_FALSE(AudioManager::IsMuteBGM());
    EXPECT_FALSE(HapticHelper::Enabled());
    finger.Press("BTN_Option");
    for (const char* shown : {"BTN_Sound/Off", "BTN_Music/On", "BTN_Haptic/Off"}) EXPECT_TRUE(IsShown(shown)) << shown;
}

TEST_F(HudPlayTest, TheStripsKeepClearOfANotchAndComeBackWithoutOne) {
    Boot();
    // A notch of 44 pixels and a home bar of 34 push the top strip down and the foot of the HUD up.
    const std::pair<const char*, float> shifts[] = {
        {"TopUIView/Wallet", -44},        {"BTN_Option", -44},           {"Health", -44},
        {"BottomUIView/BTN_Upgrade", 34}, {"BottomUIView/BTN_Shop", 34}, {"Cargo/Gauge", 34}};
    // Kept in the order of shifts, as the later loops match the two by index.
    std::vector<Vector2> before;
    for (const auto& [path, shift] : shifts) before.push_back(UITarget(path).Center());

    // The rectangle is x, y, width and height, with y counted from the foot of a 540 by 960
    // screen: it starts at 34 and is 882 high, so it ends at 916, which is 44 below the top.
    Screen::SetSafeArea(Rect{0, 34, 540, 960 - 34 - 44});
    Step(2);
    Shot("hud_notch");
    for (size_t i = 0; i < std::size(shifts); ++i) {
        const auto& [path, shift] = shifts[i];
        EXPECT_NEAR(UITarget(path).Center().y - before[i].y, shift, 0.01f) << path;
    }
    for (const char* button : {"BTN_Option", "BottomUIView/BTN_Upgrade", "BottomUIView/BTN_Shop"}) {
        EXPECT_EQ(Finger::Obstacle(button), "") << button;
    }

    Screen::SetSafeArea(std::nullopt);
    Step(2);
    // Compared exactly, without the tolerance used above, so an offset that is added and taken
    // away again with a rounding remainder would show.
    for (size_t i = 0; i < std::size(shifts); ++i) EXPECT_EQ(UITarget(shifts[i].first).Center(), before[i]);
}

TEST_F(HudPlayTest, PressedButtonsBounceAndSettle) {
    Boot();
    for (const char* button : {"BTN_Option", "BTN_Sound"}) {
        const Transform& transform = UITarget(button).GetObject().GetTransform();
        float peak = 1;
        finger.Press(button);
        for (int frame = 0; frame < 20; ++frame) {
            // The scale is sampled ahead of the step, so the first sample is the state in which
            // the press returned; the scale after the last step is judged by the exact comparison
            // below.
            peak = std::max(peak, transform.LocalScale().x);
            Step();
        }
        EXPECT_GT(peak, 1.03f) << button;
        EXPECT_LT(peak, 1.21f) << button;
        EXPECT_EQ(transform.LocalScale(), Math::ONE) << button;
        // BTN_Sound, the second button, is a row of the options popup that the first press opens,
        // so the order of the two counts.
        StepSeconds(0.5);  // the options open
    }
}

TEST_F(HudPlayTest, TheHealthBarBeatsWhileTheDinosaurIsNearlyKnockedOut) {
    BootAsSaved();
    const HPInfoView& health = *UITarget("Health").GetObject().GetComponent<HPInfoView>();
    const Transform& heart = UITarget("Health/Heart").GetObject().GetTransform();
    const Image& bar = *UITarget("Health/Gauge/Bar").GetObject().GetComponent<Image>();
    const Color calm = bar.GetColor();
    const int maxHp = Player().HP();
    const auto hit = [&](int damage) {
        AttackData blow;
        blow.SetDamage(static_cast<float>(damage));
        Player().Damage(blow, nullptr);
    };
    // Watches 60 frames for both signs, the heart swelling past 1.1 and the bar leaving its calm
    // colour, which need not fall on the same frame. It steps the game, so time passes with each
    // call.
    const auto beats = [&] {
        float peak = 1;
        bool flares = false;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            peak = std::max(peak, heart.LocalScale().x);
            flares = flares || bar.GetColor() != calm;
        }
        return peak > 1.1f && flares;
    };

    hit(maxHp / 2);
    EXPECT_FALSE(health.IsWarning());
    EXPECT_FALSE(beats()) << "half the hit points left is no emergency";

    // Brings the hit points down to about a quarter: with 100, the first blow takes 50 and this
    // one 50 - 25 = 25, leaving 25.
    hit(maxHp / 2 - maxHp / 4);
    ASSERT_TRUE(health.IsWarning()) << Player().HP() << " of " << maxHp;
    EXPECT_TRUE(beats());
    Shot("health_low");

    // Resting heals a little every few seconds, and the beat stops once the dinosaur is out of danger.
    ASSERT_TRUE(StepUntil([&] { return !health.IsWarning(); }, 30));
    EXPECT_EQ(heart.LocalScale(), Math::ONE);
    EXPECT_EQ(bar.GetColor(), calm);
    EXPECT_FALSE(beats());
}

// In the Upgrades popup the tutorial rings one buy button after another, each just below the last: the hand lies on
// none of the others, or it would seem to point at that one, and on none of the rows' texts.
TEST_F(HudPlayTest, TheUpgradesTutorialsHandLiesOnNoOtherBuyButton) {
    // The three saves must be in place before the boot: they put the player at level 1, past the
    // opening, with the onboarding unfinished and at the main ability step.
    UserSaveData{.CurrLevel = 1}.Save();
    Quillane::FileSaveUtil::Save("GameManagerState_Opening", R"({"opening_is_played":"true"})");
    Quillane::FileSaveUtil::Save("OnboardingdData",
                                 Json::Object()
                                     .Set("key_is_onboarding_done", false)
                                     .Set("key_onboarding_type", static_cast<int>(EOnboardingType::MainAbility_Start))
                                     .ToString());
    BootAsSaved();
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, 200);
    ASSERT_TRUE(PressAnyOf({"BTN_Upgrade"}));
    StepSeconds(1);
    const auto boxOf = [](const SceneObject& object) {
        const auto corners = object.GetRectTransform().WorldCorners();
        Vector2 low(corners[0]), high(corners[0]);
        for (const Vector3& corner : corners) {
            low = glm::min(low, Vector2(corner));
            high = glm::max(high, Vector2(corner));
        }
        return Rect::FromCorners(low, high);
    };
    for (const char* step : {"power", "capacity"}) {
        ASSERT_TRUE(IsShown("GuideHands/Hand/Glove")) << step;
        const Rect ring = boxOf(UITarget("Blind/RTF_Target").GetObject());
        const Rect glove = boxOf(UITarget("GuideHands/Hand/Glove").GetObject());
        // Counts the buttons really compared, so that the test fails rather than passing on
        // nothing if the popup or the paths change.
        int others = 0;
        for (const Button* button : Scene::FindAll<Button>()) {
            const Rect box = boxOf(button->GetObject());
            // A button whose box holds the ring's centre is the one being pointed at, so the hand
            // may lie on it; inactive ones are not on screen.
            if (!button->GetObject().IsActiveInScene() || box.Contains(ring.Center())) continue;
            if (button->GetObject().Path().find("Ability") == std::string::npos) continue;
            ++others;
            EXPECT_FALSE(box.Overlaps(glove)) << step << ": the hand lies on " << button->GetObject().Path();
        }
        EXPECT_GT(others, 2) << step;
        for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons(true)) {
            // Text centred inside the ring belongs to the ringed button and is let off.
            if (piece.isText && !ring.Contains(piece.rect.Center()))
                EXPECT_FALSE(piece.rect.Overlaps(glove)) << step << ": the hand lies on " << piece.path;
        }
        Shot(fmt::format("upgrades_tutorial_{}", step));
        // The tap goes to the ringed button and moves the tutorial on, first to the next round and
        // after the second to the close button. The strings in step merely label messages and
        // shots.
        finger.Tap(ring.Center());
        StepSeconds(1);
    }
    // Then it points at the close button, beside the popup's title.
    ASSERT_TRUE(IsShown("GuideHands/Hand/Glove"));
    Shot("upgrades_tutorial_close");
}

TEST_F(HudPlayTest, TheUpgradeHaloComesAndGoesWithTheHand) {
    Boot();
    BottomUIView& view = *UI().GetBottomUIView();
    view.Onboarding_SetIsOnboarding(true);
    Step(2);
    ASSERT_TRUE(IsShown("BTN_Upgrade/Hand"));
    EXPECT_TRUE(IsShown("BottomUIView/UpgradeHalo"));
    StepSeconds(0.5);
    Shot("upgrade_halo");
    view.Onboarding_SetIsOnboarding(false);
    // No step is taken in between, so the halo has to vanish within the call itself, whereas
    // showing it was given two steps.
    EXPECT_FALSE(IsShown("BottomUIView/UpgradeHalo"));
}

TEST_F(HudPlayTest, AFullScreensPatternDrifts) {
    Boot();
    finger.Press("BottomUIView/BTN_Shop");
    const RawImage& pattern = *UITarget("ShopView/Backdrop/Pattern").GetObject().GetComponent<RawImage>();
    const Vector2 before = pattern.UvRect().Min();
    StepSeconds(1);
    Shot("shop_backdrop");
    // The rectangle picks the part of the texture that is drawn, so moving it left makes the
    // picture move right, and moving it up makes the picture move down.
    EXPECT_NEAR(pattern.UvRect().x - before.x, -0.1f, 0.01f) << "a tenth of a tile a second, to the right";
    EXPECT_NEAR(pattern.UvRect().y - before.y, 0.1f, 0.01f) << "and down";
}

TEST_F(HudPlayTest, TheFieldIsNotDrawnBehindAFullScreen) {
    Boot();
    const auto isFieldDrawn = [] {
        // The frame is drawn first so that the answer is about the present screen and not about a
        // frame drawn before the last press.
        Global<RenderWorld>().DrawFrame();
        return !Global<RenderWorld>().WorldRested();
    };
    EXPECT_TRUE(isFieldDrawn());
    finger.Press("BottomUIView/BTN_Shop");
    StepSeconds(1);
    EXPECT_FALSE(isFieldDrawn());
    finger.Press("ShopView/BTN_Close");
    StepSeconds(1);
    EXPECT_TRUE(isFieldDrawn());
}

TEST_F(HudPlayTest, ShowsCargoAndPaysItIntoTheCounters) {
    Boot();
    const int capacity = UserData::GetCargoCapacity(ECurrencyType::Meat);
    EXPECT_EQ(TextAt("Cargo/Gauge/Caption"), fmt::format("Cargo (0/{})", capacity));
    EXPECT_EQ(TextAt("Experience/Caption"), fmt::format("0/{}", UserData::GetLevelData().MaxExp));
    EXPECT_THAT(TextAt("Health/Caption"), ::testing::MatchesRegex("[1-9][0-9]*/[1-9][0-9]*"));

    UserData::SetMeatAbsorbed(capacity);
    UserData::SetAmberAbsorbed(1234);
    Step();
    EXPECT_EQ(TextAt("Cargo/Gauge/Caption"), "Cargo Full");
    EXPECT_EQ(TextAt("Rows/Amber/TMP_Text"), "1.23k");
    EXPECT_FALSE(IsShown("Rows/Gem"));

    const std::string before = TextAt("TopUIView/Wallet/Amber/Label");
    // The wallet must not run ahead of the icons flying to it: 0.4 seconds after the paying in,
    // its text is still the old one, and by 1.9 seconds it shows the amount that the row had.
    UserData::ConvertResource();
    StepSeconds(0.4);
    Shot("paying_in");
    EXPECT_EQ(TextAt("TopUIView/Wallet/Amber/Label"), before) << "no icon has landed yet";
    StepSeconds(1.5);
    EXPECT_EQ(TextAt("TopUIView/Wallet/Amber/Label"), "1.23k");
    EXPECT_FALSE(IsShown("Rows/Amber"));
}

TEST_F(HudPlayTest, AScreensOwnCounterAnimatesOnlyWhileThatIsOpen) {
    Boot();
    const auto focused = [] { return MeatHUD::GetFocusedHUD(typeid(MeatHUD)); };
    const MeatHUD* onTopStrip = UITarget("TopUIView/Wallet/Meat").GetObject().GetComponent<MeatHUD>();
    for (const char* opener : {"BottomUIView/BTN_Upgrade", "BottomUIView/BTN_Shop"}) {
        // Checked at the start of each pass, so the second pass also proves that closing the first
        // screen gave the focus back.
        EXPECT_EQ(focused(), onTopStrip);
        finger.Press(opener);
        StepSeconds(1);
        EXPECT_NE(focused(), onTopStrip) << opener;
        ASSERT_TRUE(PressAnyOf({"BTN_Close", "BTN_Exit", "BTN_Back"})) << opener;
        StepSeconds(1);
    }
    EXPECT_EQ(focused(), onTopStrip);
}

TEST_F(HudPlayTest, TheSpareInfoPanelFollowsLevelAndCargo) {
    Boot();
    // Builds a panel under the name Spare, which the paths below start with, so they cannot pick
    // up the HUD's own gauge.
    auto& view = Spawn<InfoView>("{name: Spare, from: UI/Spare/InfoView}");
    view.Init();
    EXPECT_EQ(view.GetComponent<CanvasGroup>()->Alpha(), 0);
    GainLevel();
    view.Show();
    UserData::SetExp(3);
    UserData::SetMeatAbsorbed(2);
    EXPECT_EQ(TextAt("Spare/Level/TMP_LevelTxt"), "2");
    EXPECT_EQ(TextAt("Spare/Level/Label"), fmt::format("3/{}", UserData::GetLevelData().MaxExp));

    // After the release the panel must no longer follow the data: the cargo drops to 1 while the
    // caption keeps the 2 it last showed.
    view.Release();
    UserData::SetMeatAbsorbed(1);
    EXPECT_THAT(TextAt("Spare/Cargo/Gauge/Caption"), ::testing::StartsWith("Cargo (2/"));
}

TEST_F(HudPlayTest, GrowthOpensTheShopsOffers) {
    Boot();
    UserData::SetExp(UserData::GetLevelData().MaxExp - 1);
    StepSeconds(0.3);
    EXPECT_FALSE(ShopManager::IsActivePackAndEggCategory());

    GainLevel();
    StepSeconds(0.3);
    EXPECT_TRUE(ShopManager::IsActivePackAndEggCategory());
    EXPECT_TRUE(ShopManager::IsFreePlatinumEgg());
    EXPECT_FALSE(ShopManager::IsActiveAdsCostDiamondEgg());
    EXPECT_TRUE(IsShown("BTN_Shop/Hand"));
    finger.Press("BottomUIView/BTN_Shop");
    EXPECT_TRUE(ShopManager::IsVisibleShop());
}

TEST_F(HudPlayTest, BothSideButtonsCanBePresentedAtOneVisitHome) {
    Boot(5);
    // The first card takes the stick as it opens, short of the hatcher.
    (void)WalkTo(Spot(1, "Hatcher1"), 3, 20);
    // The cards must come in this order, and the second has to appear without any further walking.
    for (const char* title : {"Boosts", "Gem Pass"}) {
        ASSERT_TRUE(StepUntil([] { return Finger::CanPress("Cinematic/BTN_TapToContinue"); })) << title;
        EXPECT_THAT(TextAt("Cinematic/TMP_Description"), ::testing::HasSubstr(title));
        Shot(fmt::format("unlock_{}", title[0]));
        finger.Press("Cinematic/BTN_TapToContinue");
        StepSeconds(1.5);
    }
    Shot("side_buttons");
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

TEST_F(HudPlayTest, LongNumbersFitOnEveryScreen) {
    BootWithLongNumbers();
    // The second size is taller in shape and the third is the first doubled, so both a longer
    // layout and a larger scale are tried.
    for (const Vector2Int size : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(1080, 1920)}) {
        Screen::SetSize(size);
        UI().OnChangedHP({654'321, 888'888});
        StepSeconds(0.1);
        Shot(fmt::format("hud_{}x{}", size.x, size.y));
        for (const char* button : {"BTN_Option", "BottomUIView/BTN_Upgrade", "BottomUIView/BTN_Shop"}) {
            EXPECT_EQ(Finger::Obstacle(button), "");
        }
        for (const char* path :
             {"TopUIView/Wallet/Meat/Label", "Health/Caption", "Cargo/Gauge/Caption", "BTN_Shop/Keys/Label"}) {
            const Label& label = *UITarget(path).GetObject().GetComponent<Label>();
            // A label may want up to a fifth more than its width: at a width of 100, 120 passes
            // and 125 fails. At the limit the text has to shrink to about 83 percent.
            EXPECT_LE(label.PreferredWidth(), label.LocalRect().width * 1.2f) << path << " has to shrink too far";
        }
        // Asserted because the overlap checks below mean nothing unless the hand is on screen.
        ASSERT_TRUE(IsShown("BTN_Shop/Hand/Glove")) << "the free egg waits";
        for (const char* path : {"Cargo/Rows/Gem", "Cargo/Gauge", "BTN_Shop/Keys"}) {
            EXPECT_FALSE(Overlap("BTN_Shop/Hand/Glove", path)) << "the hand hides " << path;
        }
    }
}

TEST_F(HudPlayTest, AButtonsBadgeIsDimmedWithItsButtonUnderAPopup) {
    Boot(3);
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Meat, 5000);
    const char* const badges[] = {"BTN_Upgrade/IMG_UpgradeRedDot", "BTN_Shop/GO_ShopRedDot"};
    ASSERT_TRUE(StepUntil([&] { return std::ranges::all_of(badges, IsShown); }, 1));
    // Gives the place of the object in the survey's list. An object that is not in it yields the
    // list's size, which is past the dim's place, so a badge that was not drawn fails the
    // comparison below.
    const auto drawnAt = [](const CanvasSurvey& survey, const SceneObject& object) {
        const auto& items = survey.Items();
        return std::ranges::find(items, &object, [](const auto& item) { return &item.element->GetObject(); }) -
               items.begin();
    };
    for (const char* opener : {"BottomUIView/BTN_Upgrade", "BTN_Option"}) {
        finger.Press(opener);
        StepSeconds(1);
        CanvasSurvey survey;
        Global<UISystem>().SurveyDrawn(survey);
        const auto& items = survey.Items();
        // Finds the first element whose object carries a ModalDim; what comes earlier in the list
        // is taken to lie beneath it, and so to be dimmed.
        const auto dim = std::ranges::find_if(items, [](const auto& item) {
            return item.element->GetObject().template GetComponent<Quillane::ModalDim>() != nullptr;
        });
        ASSERT_NE(dim, items.end()) << opener;
        for (const char* badge : badges) {
            EXPECT_LT(drawnAt(survey, UITarget(badge).GetObject()), dim - items.begin()) << opener << ": " << badge;
        }
        EXPECT_THAT(Testing::UnmeantOverlaps(), ::testing::IsEmpty()) << opener;
        ASSERT_TRUE(PressAnyOf({"BTN_Close"})) << opener;
        StepSeconds(1);
    }

    // A badge drawn out of its button's place, over the popup, is told.
    checksEveryScreen = false;
    // A canvas of its own with sorting order 50 takes the badge out of its button's drawing order
    // and lifts it above the popup. The overlap is made on purpose, which is why checksEveryScreen
    // is cleared first.
    Ref(Scene::Find("UI/RootUI/BottomUIView/BTN_Upgrade/IMG_UpgradeRedDot"))
        ->AddComponent<Canvas>()
        ->SetSortingOrder(50);
    finger.Press("BottomUIView/BTN_Upgrade");
    StepSeconds(1);
    // Turns the check round: it proves that UnmeantOverlaps can find such a badge, without which
    // the empty results above would mean little.
    EXPECT_THAT(Testing::UnmeantOverlaps(), ::testing::Contains(::testing::HasSubstr("IMG_UpgradeRedDot at (")));
}

}  // namespace
}  // namespace Tarnwick
