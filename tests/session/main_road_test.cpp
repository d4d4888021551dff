/*
 * Plays the main line of the game as a player would: the opening, then hunting, banking meat at a
 * hatcher, levelling up and walking through the gate into the second zone. The tests step the game
 * until an expected state comes, and take screenshots on the way. Steps build on each other within
 * a test, so a wait that fails ends it. A last test checks which enemies are awake around the
 * camera.
 */
#include <gmock/gmock.h>

#include "characters/enemies/enemy_character.h"
#include "characters/player/playable_character.h"
#include "data/save/file_save_util.h"
#include "data/save/user.h"
#include "engine/render/camera.h"
#include "session/audio/bgm_manager.h"
#include "session/camera/cam_controller.h"
#include "session/camera/tracker.h"
#include "session/counters/event_collector.h"
#include "session/cutscenes/cutscene.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "support/game_fixture.h"
#include "support/stand_ins.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using Phase = GameManagerStateType;

class MainRoad : public Testing::GameFixture {
protected:
    // Takes the list by value, because it strikes out the dead and the respawning. At least one
    // enemy must be left, since the minimum of an empty range is undefined.
    const EnemyCharacter& NearestPrey(std::vector<EnemyCharacter*> enemies) const {
        std::erase_if(enemies, [](EnemyCharacter* enemy) { return enemy->IsDie() || enemy->IsRegenState(); });
        return *std::ranges::min(enemies, {}, [this](const EnemyCharacter* enemy) {
            return glm::distance(enemy->GetTransform().Position(), PlayerPosition());
        });
    }

    /// Chases whatever is nearest, except the herds, which outrun it; the dinosaur bites by itself.
    bool HuntUntil(const std::function<bool()>& isEnough, double seconds) {
        std::vector<EnemyCharacter*> enemies = Scene::FindAll<EnemyCharacter>();
        std::erase_if(enemies, [](const EnemyCharacter* enemy) { return enemy->IsInSwarm(); });
        // The time limit is in real time. A change of state also ends the hunt, and the condition
        // is asked once more at the end, so a hunt that waits for that very change still succeeds.
        for (const double deadline = Time::Real() + seconds; !isEnough() && Time::Real() < deadline;) {
            if (State() != Phase::InGame) break;
            // The way may lead past a quest giver or a box.
            PressAnyOf({"BTN_Claim", "BTN_Close"});
            // Walks for at most half a second at a time, so that the nearest prey is chosen anew
            // as it moves. On arrival the pause gives the dinosaur time to bite.
            if (WalkTo(NearestPrey(enemies).GetTransform().Position(), 2.0f, 0.5)) StepSeconds(0.5);
        }
        return isEnough();
    }
};

TEST_F(MainRoad, TheOpeningPlaysOnce) {
    StartSession();
    EXPECT_EQ(State(), Phase::Opening);
    // The opening is marked as played when it begins, so leaving in the middle does not bring it
    // back.
    EXPECT_EQ(Quillane::FileSaveUtil::Load("GameManagerState_Opening"), R"({"opening_is_played":"true"})");
    ASSERT_TRUE(StepUntil([] { return Scene::Find("Loader") == nullptr; }));
    for (int second = 0; second < 7; ++second) {
        Shot(fmt::format("opening_{}", second));
        ASSERT_EQ(State(), Phase::Opening);
        StepSeconds(1);
    }

    WaitForState(Phase::InGame, 1);
    StepSeconds(1);
    Shot("opening_wake");
    EXPECT_EQ(Scene::FindFirst<Cutscene>(), nullptr);
    // The state changes before control returns: the joypad is still locked after one second and
    // free after two and a half.
    EXPECT_FALSE(Field().UIManager->Joypad()->Interactable());
    StepSeconds(1.5);
    Shot("opening_done");
    EXPECT_TRUE(Field().UIManager->Joypad()->Interactable());
    EXPECT_LT(glm::distance(PlayerPosition(), Spot(1, "Opening")), 0.1f);
    EXPECT_EQ(BGMManager::CurrentBGMType(), EBGMType::Stage_1);
    EXPECT_THAT(Quillane::User::Country(), ::testing::MatchesRegex("[a-z][a-z]"));

    Restart();
    StartSession();
    EXPECT_EQ(State(), Phase::InGame);
    // The opening counts one level-up, and the second start must not add another.
    EXPECT_EQ(EventCollector::GetEventCount(EGlobalEventType::LevelUp), 1);
}

TEST_F(MainRoad, HuntCarryBankLevelUpAndEnterTheJungle) {
    Boot();
    Shot("road_start");
    ASSERT_TRUE(HuntUntil([] { return UserData::MeatAbsorbed() >= 5; }, 90));
    Shot("road_hunt");
    EXPECT_GT(UserData::Exp(), 0);
    // Meat from the hunt is only carried at first; it reaches the wallet at the hatcher below.
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat), 0);

    ASSERT_TRUE(WalkTo(Spot(1, "Hatcher1"), 2.5f));
    StepSeconds(0.4);
    Shot("road_bank");
    EXPECT_EQ(UserData::MeatAbsorbed(), 0);
    EXPECT_GE(CurrencyManager::GetCurrencyAmount(ECurrencyType::Meat), 5);
    EXPECT_FALSE(Field().ZoneManager->GetUnlockSpecificZone(2));

    // Leaves 20 points to go, so that a short hunt brings the level-up.
    UserData::SetExp(UserData::GetLevelData().MaxExp - 20);
    ASSERT_TRUE(HuntUntil([this] { return State() != Phase::InGame; }, 120));
    ASSERT_EQ(State(), Phase::LevelUp);
    StepSeconds(2);
    Shot("road_level_up");
    StepSeconds(3);
    Shot("road_rewards");
    const Tracker& tracker = *Field().Cam()->GetComponent<Tracker>();
    // Closes the reward windows for up to 40 * 0.25 = 10 seconds, until the camera leaves the
    // player to show the newly opened zone.
    for (int tries = 0; tries < 40 && tracker.Target() == &Player().GetTransform(); ++tries) {
        PressAnyOf({"BTN_Claim", "BTN_Close"});
        StepSeconds(0.25);
    }
    ASSERT_TRUE(StepUntil([&] { return tracker.Target() == Field().ZoneManager->GetUnlockCamTf(2); }));
    Shot("road_gate_locked");
    StepSeconds(2.5);
    Shot("road_gate_open");
    WaitForState(Phase::InGame);
    // After the gate has been shown, the camera has to be back on the player.
    EXPECT_EQ(tracker.Target(), &Player().GetTransform());
    EXPECT_EQ(tracker.Radius(), 60);
    EXPECT_EQ(Testing::AnalyticsEvents("lvup_STATUS").at(0)["playerlevel"].AsInt(), 2);
    EXPECT_EQ(Testing::AnalyticsEvents("prompt_ratings").size(), 1u);

    Teleport(Spot(1, "Camp4"));  // From wherever the hunt ended, the way might lead into the cave.
    ASSERT_TRUE(WalkTo(Spot(2, "Hatcher1") + Vector3(6, 0, -6), 2.0f));
    Shot("road_jungle");
    EXPECT_EQ(BGMManager::CurrentBGMType(), EBGMType::Stage_2);
    EXPECT_EQ(EventCollector::GetEventCountWithParam(EGlobalEventType::EnterZone, 2), 1);
}

TEST_F(MainRoad, OnlyEnemiesNearTheViewAreAwake) {
    Boot(15);
    for (const char* place : {"Camp3", "Arena"}) {
        Teleport(Spot(1, place));
        StepSeconds(1);
        int awake = 0;
        const std::vector<EnemyCharacter*> enemies = Scene::FindAll<EnemyCharacter>();
        for (const EnemyCharacter* enemy : enemies) {
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(enemy->GetTransform().Position());
            // The viewport runs from 0 to 1 on both axes. A point behind the camera can also fall
            // within it, hence the check of z.
            const bool isInView = Rect{0, 0, 1, 1}.Contains(seen) && seen.z > 0;
            EXPECT_FALSE(isInView && enemy->IsCulling()) << enemy->GetObject().Path();
            awake += enemy->IsCulling() ? 0 : 1;
        }
        // Whole division: of 90 enemies at most 21 may be awake, as 90 / 4 gives 22.
        EXPECT_LT(awake, std::ssize(enemies) / 4);
    }
    // The camera stands farther back at this level than the 60 it has after the first level-up.
    EXPECT_EQ(Field().Cam()->GetComponent<Tracker>()->Radius(), 95);
}

}  // namespace

}  // namespace Tarnwick
