#include "characters/items/drop_item_emitter.h"
#include "data/kinds/drop_item_info.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "session/progress/user_data.h"
#include "support/game_fixture.h"
#include "support/overlaps.h"
#include "ui/panels/footboard_timer.h"
#include "ui/toast/ingame_toast_message.h"
#include "ui/toast/interval_toast_message.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using Testing::UITarget;

/// Whether a notice of the toast is drawn where the player can see it, dimmed or not.
bool IsToastSeen() {
    return std::ranges::any_of(Testing::DrawnTextsAndIcons(true), [](const Testing::DrawnPiece& piece) {
        return piece.path.find("IngameToastMessageView") != std::string::npos && piece.object->GetComponent<Label>();
    });
}

class FieldNoticeTest : public Testing::GameFixture {
protected:
    /// A full dinosaur among meat it cannot take, which the field keeps telling of.
    void StandFullAmongMeat() {
        UserData::SetMeatAbsorbed(UserData::GetCargoCapacity(ECurrencyType::Meat));
        const EDropItemType meat = EDropItemType::Meat;
        DropItemEmitter::EmitItemAsCornShape({meat, 40, {{meat, EDropItemSize::Small, 8}}}, PlayerPosition(), 1);
    }
    bool StepUntilToastSeen(double seconds) {
        return StepUntil([] { return IsToastSeen(); }, seconds);
    }
};

TEST_F(FieldNoticeTest, CargoFullKeepsUnderEveryScreenAndComesBackWhenItCloses) {
    Boot();
    StandFullAmongMeat();
    ASSERT_TRUE(StepUntilToastSeen(5)) << "a full dinosaur among meat is told so on the field";
    StepSeconds(0.3);
    Shot("full_cargo_field");

    for (const auto& [opener, screen] : {std::pair("BottomUIView/BTN_Upgrade", "full_cargo_upgrades"),
                                         std::pair("BottomUIView/BTN_Shop", "full_cargo_shop")}) {
        finger.Press(opener);
        // A full screen fades in over the field, the notice with it.
        StepSeconds(0.5);
        // Long enough for the field to try again more than once, as it does while the meat lies there.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            Step();
            ASSERT_FALSE(IsToastSeen()) << opener << " at frame " << frame;
        }
        Shot(screen);
        ASSERT_TRUE(PressAnyOf({"BTN_Close", "BTN_Exit", "BTN_Back"})) << opener;
        EXPECT_TRUE(StepUntilToastSeen(1.5)) << "still full when " << opener << " closes";
    }
}

TEST_F(FieldNoticeTest, CargoFullGoesAsSoonAsTheCargoIsUnloadedAtHome) {
    Boot();
    // A few steps short of home, so that the notice is still up when the dinosaur steps in.
    const Vector3 home = Spot(1, "Hatcher1");
    Teleport(home + Vector3(0, 0, -6));
    StandFullAmongMeat();
    ASSERT_TRUE(StepUntilToastSeen(5));
    const double seenAt = Time::Scaled();
    // Below the dinosaur and the arrow that floats a few steps ahead of it, whichever way home lies.
    const Vector3 feet = Camera::Main()->WorldToScreenPoint(PlayerPosition());
    int pieces = 0;
    for (const Testing::DrawnPiece& piece : Testing::DrawnTextsAndIcons()) {
        if (piece.path.find("IngameToastMessageView") == std::string::npos) continue;
        EXPECT_LT(piece.rect.Max().y, feet.y - 0.15f * static_cast<float>(Screen::Size().y)) << piece.path;
        ++pieces;
    }
    EXPECT_GT(pieces, 0);
    Shot("full_cargo_near_home");

    int unloaded = 0;
    EggHatcher::OnEnter().Add(this, [&] { ++unloaded; });
    ASSERT_TRUE(WalkTo(home, 1.5f, 2));
    ASSERT_TRUE(StepUntil([&] { return unloaded > 0; }, 1));
    ASSERT_LT(Time::Scaled() - seenAt, IntervalToastMessage::SHOWING_DURATION) << "the notice would still be up";
    Step();
    EXPECT_FALSE(IsToastSeen()) << "the cargo had room again";
    // The meat left behind fills it again at once, yet the notice waits for its interval.
    StepSeconds(0.3);
    EXPECT_FALSE(IsToastSeen());
    Shot("unloaded_at_home");
}

TEST_F(FieldNoticeTest, TheCargoIsUnloadedAsSoonAsTheDinosaurStepsOntoTheHatchersPaving) {
    // The flagstones round the home hatcher reach this far from its middle, as the map lays them.
    constexpr float PAVING = 3.6f;
    Boot();
    const Vector3 home = Spot(1, "Hatcher1");
    for (int side = 0; side < 8; ++side) {
        const float angle = static_cast<float>(side) * Math::PI / 4;
        const Vector3 out{std::sin(angle), 0, std::cos(angle)};
        Teleport(home + out * (PAVING + 2));
        UserData::SetMeatAbsorbed(5);
        float unloadedAt = 0;
        for (int frame = 0; frame < 4 * 60 && !unloadedAt; ++frame) {
            Steer(-out, 1.0 / 60, false);
            if (UserData::MeatAbsorbed() == 0) unloadedAt = glm::length(Math::Flat(PlayerPosition() - home));
        }
        Steer(-out, 0);
        EXPECT_GE(unloadedAt, PAVING) << "from side " << side;
    }
}

TEST_F(FieldNoticeTest, OnlyTheNoticeOfAFullCargoGoesWhenItHasRoom) {
    Boot();
    IngameToastMessage::Show("Nest is Full", 2);
    StepSeconds(0.5);
    UserData::SetMeatAbsorbed(UserData::GetCargoCapacity(ECurrencyType::Meat));
    UserData::SetMeatAbsorbed(0);
    Step();
    EXPECT_TRUE(IsToastSeen());
}

TEST_F(FieldNoticeTest, AFieldNoticeGivesWayToAScreensOwn) {
    Boot();
    IngameToastMessage::Show("Not Enough Resources", 2);
    StandFullAmongMeat();
    StepSeconds(1);
    const Label& text = *UITarget("IngameToastMessageView").GetObject().GetComponentInChildren<Label>();
    EXPECT_EQ(text.GetText(), "Not Enough Resources");
    EXPECT_TRUE(StepUntil([&] { return text.GetText().find("Cargo Full") != std::string::npos && IsToastSeen(); }, 5));
}

class CountdownTest : public Testing::EngineFixture {
protected:
    Footboard_Timer& Lay(Vector3 at, float secondsLeft) {
        auto& timer = *Instantiate(*Resources::LoadTemplate<Footboard_Timer>("Pool/UI/Footboard_Timer"));
        timer.Init(at, secondsLeft);
        timer.Refresh("00:00", secondsLeft);
        return timer;
    }
    static bool IsDrawn(const Footboard_Timer& timer) { return timer.GetComponent<Canvas>()->IsEnabled(); }
};

TEST_F(CountdownTest, ACountdownWaitsAMomentOffTheKillsDropsAndExperience) {
    Footboard_Timer& timer = Lay({0, 0, 0}, 40);
    for (int frame = 0; frame < 80; ++frame) {
        timer.Refresh("00:40", 40);
        ASSERT_FALSE(IsDrawn(timer)) << "at frame " << frame;
        Step();
    }
    StepSeconds(0.3);
    timer.Refresh("00:38", 38);
    EXPECT_TRUE(IsDrawn(timer));
}

TEST_F(CountdownTest, OfCountdownsOnOneSpotTheSoonestIsDrawnAndTheNextWhenItEnds) {
    Footboard_Timer& later = Lay({0, 0, 0}, 34);
    Footboard_Timer& sooner = Lay({2, 0, 1}, 20);
    Footboard_Timer& elsewhere = Lay({30, 0, 0}, 50);
    StepSeconds(2);
    sooner.Refresh("00:20", 20);
    elsewhere.Refresh("00:50", 50);
    later.Refresh("00:34", 34);
    EXPECT_FALSE(IsDrawn(later));
    EXPECT_TRUE(IsDrawn(sooner));
    EXPECT_TRUE(IsDrawn(elsewhere));

    Destroy(&sooner.GetObject());
    Step();
    later.Refresh("00:33", 33);
    EXPECT_TRUE(IsDrawn(later));

    // Two that end together draw the older one.
    Footboard_Timer& twin = Lay({0.5f, 0, 0}, 33);
    StepSeconds(2);
    later.Refresh("00:33", 33);
    twin.Refresh("00:33", 33);
    EXPECT_TRUE(IsDrawn(later));
    EXPECT_FALSE(IsDrawn(twin));
}

}  // namespace
}  // namespace Tarnwick
