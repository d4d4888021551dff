/*
 * Plays the game through its states, with deaths, revives, level-ups, gathered stones, pauses,
 * quits and damaged files cutting into one another, and checks what the player keeps. A test
 * brings a state about with Slay, Die or a cheat, presses buttons by their path and waits for the
 * next state. Restarts then show what reached the saves: Reboot goes through a quit,
 * KillAndRestart does without one. Event counts added at the start stand for earlier play, so that
 * first-time offers stay away.
 */
#include <gmock/gmock.h>

#include "characters/player/playable_character.h"
#include "data/records/remote_config.h"
#include "data/save/file_save_util.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "rewards/quests/quest_manager.h"
#include "session/camera/cam_controller.h"
#include "session/camera/camera_tour.h"
#include "session/camera/tracker.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/reward_helper.h"
#include "session/progress/user_data.h"
#include "session/props/egg.h"
#include "session/screen_manager.h"
#include "session/triggers/boss_area.h"
#include "support/game_fixture.h"
#include "support/stand_ins.h"
#include "ui/hud/panel_joypad.h"
#include "ui/ui_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

namespace {

using namespace Engine;
using namespace Quillane;
using ::testing::ElementsAre;
using Phase = GameManagerStateType;
using Kind = EGlobalEventType;

class States : public Testing::GameFixture {
protected:
    // The blow names no attacker and the call does not wait, so a test can strike at a chosen
    // moment of a level-up.
    static void Slay(CharacterBase& victim) {
        AttackData blow;
        blow.SetDamage(1e8f);
        victim.Damage(blow, nullptr);
    }

    /// Kills the dinosaur, and waits until the screen that follows takes presses.
    void Die() {
        Slay(Player());
        WaitForState(Phase::Fail, 3);
        StepSeconds(1.5);
    }

    /// Presses a button as soon as a player could.
    void PressSoon(const std::string& path) {
        // An ASSERT in a helper returns only from the helper. If the button never becomes ready,
        // the failure is recorded with what stands in its way, and the calling test runs on
        // without the press.
        ASSERT_TRUE(StepUntil([&] { return Testing::Finger::CanPress(path); })) << Testing::Finger::Obstacle(path);
        finger.Press(path);
    }

    // No step lies between the two calls, so whatever a pause saves or ends has to be done within
    // them.
    void PauseAndResume() {
        GetRuntime().SetPaused(true);
        GetRuntime().SetPaused(false);
    }

    static bool IsShown(const std::string& path) { return Ref(Scene::Find(path))->IsActiveInScene(); }
    const Tracker& Rig() const { return *Field().Cam()->GetComponent<Tracker>(); }
    bool IsCameraOnPlayer() const { return Rig().Target() == &Player().GetTransform(); }
};

// Each template in turn is replaced by a bare object without the components its screen needs. The
// error must be logged, yet the game must boot and let the dinosaur walk.
TEST_F(States, AScreenWhoseTemplateIsDamagedIsLeftOutAndPlayGoesOn) {
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"Gacha/GachaMainView", "경로(Gacha/GachaMainView)가 유효하지 않습니다."},
        {"RVBuff/IngameRVBuffView", "경로RVBuff/IngameRVBuffView가 유효하지 않습니다."},
        {"IngameButton/IngameButtonsCanvas", "유효하지 않은 경로(IngameButton/IngameButtonsCanvas) 입니다."},
        {"Prefab/UI/QuestPanel", "QuestPanelView [Prefab/UI/QuestPanel] 미션 패널의 프리팹이 없습니다."},
        {"RVBuff/RVBuffEffectView", "경로RVBuff/RVBuffEffectView가 유효하지 않습니다."},
    };
    AllowError("해당 컴포넌트를 찾을 수 없습니다.");  // The copy's own line comes first.
    AllowError("buttonRTF");                          // The side buttons have nowhere to stand.
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        const std::string file = std::string(path) + ".yaml";
        WriteAsset(file, "name: Broken");
        ExpectError(error);
        KillAndRestart();
        Boot(4);
        EXPECT_GT(CountLogLines(error), 0);
        EXPECT_TRUE(WalkTo(Spot(1, "Opening")));
        // Takes the damaged copy away, so that the next case has only its own.
        std::filesystem::remove(options.assetDirs.front() / file);
    }
}

TEST_F(States, RevivesAreFreeOnceThenPaidThreeTimesADay) {
    Boot();
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Gem, 25);
    Teleport(Spot(1, "Opening"));
    UserData::SetMeatAbsorbed(5);

    Die();
    Shot("revive_free");
    finger.Press("ReviveView/BTN_Free");
    EXPECT_EQ(State(), Phase::InGame);
    EXPECT_FALSE(Player().IsDie());

    // The offer is nearly over, and must not run out under the video.
    Die();
    Shot("revive_paid");
    // Die has already waited 1.5 seconds on this screen, so the press comes about 7 seconds into
    // the offer.
    StepSeconds(5.5);
    finger.Press("ReviveView/BTN_RV");
    WaitForState(Phase::InGame);
    EXPECT_THAT(Testing::VideosShown(), ElementsAre("ReviveRV"));

    for (int revive = 0; revive < 2; ++revive) {
        Die();
        finger.Press("ReviveView/BTN_Gem");
    }
    // Two revives took 20 of the 25 gems. With the one by video they make up the day's three paid
    // ones.
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Gem), 5);
    EXPECT_EQ(EventCollector::GetEventCount(Kind::Defeat), 0);
    EXPECT_EQ(UserData::MeatAbsorbed(), 5);
    EXPECT_LT(glm::distance(PlayerPosition(), Spot(1, "Opening")), 0.1f);

    // The spent revives outlast the reboot, so the fifth death goes straight to defeat. The
    // reported deathCnt takes in each fall, revived or not: one free, one by video, two by gems
    // and this one.
    Reboot();
    Die();
    EXPECT_TRUE(IsShown("FailTopView/DefeatView"));
    EXPECT_EQ(Testing::AnalyticsEvents("deathCount").back()["deathCnt"].AsInt(), 5);
}

TEST_F(States, AnOfferThatRunsOutEndsInDefeatAndCostsOnlyTheMeat) {
    Boot();
    EventCollector::AddEventCount(Kind::Revive, 1);
    Teleport(Spot(1, "Opening"));
    UserData::SetMeatAbsorbed(5);
    UserData::SetAmberAbsorbed(3);

    Die();
    EXPECT_FALSE(Testing::Finger::CanPress("ReviveView/BTN_Gem"));
    // A video closed early earns no revive, but it does not end the offer either: that is still
    // shown 6 seconds later, and only then runs out into defeat.
    Testing::ScriptVideo(Testing::EVideo::ClosedEarly);
    finger.Press("ReviveView/BTN_RV");
    StepSeconds(6);
    EXPECT_TRUE(IsShown("FailTopView/ReviveView"));
    ASSERT_TRUE(StepUntil([] { return IsShown("FailTopView/DefeatView"); }));
    StepSeconds(1);
    Shot("defeat");

    finger.Press("DefeatView/BTN_Skip");
    EXPECT_EQ(State(), Phase::InGame);
    // The meat falls from 5 to 0 while the amber stays at 3, and the dinosaur stands at the start,
    // not where it fell.
    EXPECT_EQ(std::pair(UserData::MeatAbsorbed(), UserData::AmberAbsorbed()), std::pair(0, 3));
    EXPECT_LT(glm::distance(PlayerPosition(), Spot(1, "Start")), 0.1f);
    EXPECT_TRUE(WalkTo(Spot(1, "Opening")));
}

// Play goes on under a popup, and the zone's name passes over the field as the dinosaur walks on: whichever was up when
// it fell waits unseen under the screens of the fall, rather than show through their dim, and is as it was after them.
TEST_F(States, WhatWasUpWhenTheDinosaurFellWaitsUnseenUnderTheScreensOfTheFall) {
    Boot(12);
    EventCollector::AddEventCount(Kind::Revive, 1);
    // The boosts' first showing is a tutorial of its own.
    EventCollector::AddEventCount(Kind::ActivateBuff, 1);
    RVBuffManager::SetActiveEnterBtn(true);
    const struct {
        const char* name;
        std::function<void()> open;
        const char* view;
        const char* close;  ///< Once the dinosaur is up again.
    } cases[] = {
        {"zone_name", [&] { Teleport(Spot(2, "Hatcher1")); }, "ZoneEnteringView", nullptr},
        {"boosts", [&] { PressSoon("BTN_RVBuff"); }, "RVBuffPopupView", "RVBuffPopupView/BTN_Close"},
        {"options", [&] { PressSoon("BTN_Option"); }, "OptionPopupView", "OptionPopupView/BTN_Close"},
        {"quest", [] { QuestManager::ShowPopUp(*QuestManager::GetQuest(101)); }, "QuestPopupView",
         "QuestPopupView/BTN_Close"},
    };
    // The canvas has to be enabled as well as active, so a view hidden by switching off only its
    // canvas counts as unseen.
    const auto isSeen = [](std::string_view view) {
        return std::ranges::any_of(Scene::FindAll<Canvas>(), [&](const Canvas* canvas) {
            return canvas->IsActiveAndEnabled() && canvas->GetObject().Path().ends_with(view);
        });
    };
    for (const auto& [name, open, view, close] : cases) {
        SCOPED_TRACE(name);
        Teleport(Spot(1, "Opening"));
        open();
        StepSeconds(0.3);
        ASSERT_TRUE(isSeen(view));

        Die();
        EXPECT_FALSE(isSeen(view));
        Shot(fmt::format("revive_over_{}", name));
        finger.Press("ReviveView/BTN_Skip");
        ASSERT_TRUE(StepUntil([] { return Testing::Finger::CanPress("DefeatView/BTN_Skip"); }));
        EXPECT_FALSE(isSeen(view));
        Shot(fmt::format("defeat_over_{}", name));

        finger.Press("DefeatView/BTN_Skip");
        Step(2);
        // The zone's name has no close button and is not looked for again. A popup must be back
        // and take a press, which also clears it away for the next case.
        if (!close) continue;
        EXPECT_TRUE(isSeen(view));
        StepSeconds(1);
        Shot(fmt::format("{}_again", name));
        PressSoon(close);
        StepSeconds(0.5);
    }
}

TEST_F(States, ADefeatInAnArenaTakesTheCameraHomeAtOnce) {
    BootWithLongNumbers();
    EventCollector::AddEventCount(Kind::Revive, 1);
    const Vector3 viewOfHome = Rig().GetTransform().Position();
    Teleport(Scene::FindAll<BossArea>().back()->GetTransform().Position());
    ASSERT_TRUE(BossArea::IsEnter());

    Die();
    finger.Press("ReviveView/BTN_Skip");
    PressSoon("DefeatView/BTN_Skip");
    // Only two steps are given, so the camera has to be set down at home and cannot glide there
    // from the arena.
    Step(2);
    EXPECT_LT(glm::distance(Rig().GetTransform().Position(), viewOfHome), 0.5f);
}

TEST_F(States, ALevelGainedOutsidePlayStillBringsItsStrengthZoneAndCount) {
    Boot(2);
    const float damage = Player().GetFinalStat(EStatType::Damage);
    const int counted = EventCollector::GetEventCount(Kind::LevelUp);
    Die();
    // The level comes while the game is in Fail, so its strength, zone and count have to arrive by
    // way of the revive. The pause after that must not count the level a second time.
    UserData::Cheat_LevelUp();
    finger.Press("ReviveView/BTN_Free");
    PauseAndResume();

    EXPECT_EQ(State(), Phase::InGame);
    EXPECT_GT(Player().GetFinalStat(EStatType::Damage), damage);
    EXPECT_TRUE(Field().ZoneManager->GetUnlockSpecificZone(3));
    EXPECT_EQ(EventCollector::GetEventCount(Kind::LevelUp), counted + 1);
}

// The first level is counted once per save: a kill right after the start must not lose it, and a
// later boot must not add another.
TEST_F(States, AFirstRunThatIsKilledStillCountsTheFirstLevel) {
    StartSession();
    KillAndRestart();
    BootAsSaved();
    EXPECT_EQ(EventCollector::GetEventCount(Kind::LevelUp), 1);
    Reboot();
    EXPECT_EQ(EventCollector::GetEventCount(Kind::LevelUp), 1);
}

TEST_F(States, ADeathDuringALevelUpIsAnsweredAfterIt) {
    Boot();
    UserData::Cheat_LevelUp();
    StepSeconds(0.2);
    Slay(Player());
    FinishLevelUp();
    // That was before the level filled its hit points, so it is up again.
    EXPECT_EQ(State(), Phase::InGame);
    EXPECT_NE(Player().GetObject().GetComponentInChildren<Animator>()->CurrentState().nameHash,
              Animator::StringToHash("Die"));

    UserData::Cheat_LevelUp();
    // Two seconds in, the hit points have already been filled. This blow is therefore not undone,
    // and Fail follows as soon as the level-up ends.
    StepSeconds(2);
    Slay(Player());
    FinishLevelUp();
    EXPECT_EQ(State(), Phase::Fail);
}

TEST_F(States, AGatheredStoneIsShownAtTheMonument) {
    Boot(2);
    RewardHelper::ReceiveStone(1);
    PressSoon("EvolutionStonePopupView/BTN_Close");
    WaitForState(Phase::GatherStone, 2);
    EXPECT_FALSE(CharacterBase::CanDamage());
    StepSeconds(4);
    Shot("stone");
    EXPECT_EQ(Rig().Target(), Field().ZoneManager->GetObjCamTf(EZoneObjectType::AncientStone));

    WaitForState(Phase::InGame, 3);
    EXPECT_TRUE(IsCameraOnPlayer());
    EXPECT_TRUE(CharacterBase::CanDamage());

    // A pause in mid-flight ends the showing at once.
    RewardHelper::ReceiveStone(2);
    PressSoon("EvolutionStonePopupView/BTN_Close");
    WaitForState(Phase::GatherStone, 2);
    StepSeconds(0.3);
    PauseAndResume();
    EXPECT_EQ(State(), Phase::InGame);
    EXPECT_TRUE(IsCameraOnPlayer());
    EXPECT_TRUE(Field().UIManager->Joypad()->Interactable());
}

TEST_F(States, AStoneWaitsUntilTheLevelUpHasPaidItsRewards) {
    Boot(2);
    RewardHelper::ReceiveStone(1);
    ASSERT_TRUE(StepUntil([] { return Testing::Finger::CanPress("EvolutionStonePopupView/BTN_Close"); }));
    StepSeconds(4);
    UserData::Cheat_LevelUp();
    // The popup is closed in the middle of the level-up, so the showing has to queue: a second
    // later the state is still LevelUp, and it turns to GatherStone once the rewards are claimed.
    finger.Press("EvolutionStonePopupView/BTN_Close");
    StepSeconds(1);
    EXPECT_EQ(State(), Phase::LevelUp);

    FinishLevelUp();
    EXPECT_EQ(State(), Phase::GatherStone);
    WaitForState(Phase::InGame);
}

TEST_F(States, NoTutorialTourCutsIntoALevelUp) {
    Boot();
    Transform& faraway = CreateObject("Faraway")->GetTransform();
    faraway.SetPosition(Spot(1, "Nest1"));
    Field().Tour->Play(&faraway);
    StepSeconds(0.5);
    EXPECT_FALSE(IsCameraOnPlayer());

    UserData::Cheat_LevelUp();
    EXPECT_TRUE(IsCameraOnPlayer());
    // Asks for the tour again before each reward is claimed. The cap of 100 tries at 0.3 seconds
    // allows 30 seconds, so a level-up that hangs fails the check below instead of looping for
    // ever.
    for (int tries = 0; tries < 100 && State() == Phase::LevelUp; ++tries) {
        Field().Tour->Play(&faraway);
        PressAnyOf({"BTN_Claim", "BTN_Close"});
        StepSeconds(0.3);
    }
    EXPECT_EQ(State(), Phase::InGame);
}

TEST_F(States, APauseSavesInPlayAndIsIgnoredDuringALevelUp) {
    Boot();
    UserData::AddExp(7);
    CurrencyManager::AddCurrencyAmount(ECurrencyType::Amber, 40);
    PauseAndResume();
    // A second round, because anything that a resume set up twice could make the one death below
    // count more than once.
    PauseAndResume();
    Slay(Player());
    WaitForState(Phase::Fail, 3);
    EXPECT_EQ(EventCollector::GetEventCount(Kind::Die), 1);

    KillAndRestart();
    BootAsSaved();
    EXPECT_EQ(UserData::Exp(), 7);
    EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Amber), 40);

    // The whole file is compared, so a pause during the level-up may not write even the new level.
    const std::string saved = FileSaveUtil::Load("PlayerData");
    UserData::Cheat_LevelUp();
    PauseAndResume();
    EXPECT_EQ(State(), Phase::LevelUp);
    EXPECT_EQ(FileSaveUtil::Load("PlayerData"), saved);
}

TEST_F(States, AQuitSavesInEveryState) {
    StartSession();
    // The cases share one save, each going on from the reboot before it. The first has nothing to
    // do, as a fresh session is already in Opening.
    const std::pair<Phase, std::function<void()>> ways[] = {
        {Phase::Opening, [] {}},
        {Phase::Fail, [this] { Die(); }},
        {Phase::LevelUp, [] { UserData::Cheat_LevelUp(); }},
        {Phase::GatherStone,
         [this] {
             RewardHelper::ReceiveStone(1);
             PressSoon("EvolutionStonePopupView/BTN_Close");
         }},
    };
    int keys = 0;
    for (const auto& [state, enter] : ways) {
        enter();
        WaitForState(state, 2);
        CurrencyManager::AddCurrencyAmount(ECurrencyType::Key_B, 1);
        Reboot();
        // Each round adds one key, so the balance after its reboot runs 1, 2, 3, 4. A quit that
        // saved nothing would fall behind.
        EXPECT_EQ(CurrencyManager::GetCurrencyAmount(ECurrencyType::Key_B), ++keys);
        EXPECT_FALSE(Player().IsDie());
    }
    // Only the LevelUp case raised the level, from 1 to 2. Stone 1 is kept as index 0.
    EXPECT_EQ(UserData::Level(), 2);
    EXPECT_TRUE(Field().ZoneManager->GetUnlockSpecificZone(2));
    EXPECT_THAT(QuestManager::GetReceivedStoneIdxSet(), ElementsAre(0));
}

TEST_F(States, AFullLoadOfMeatSurvivesARestart) {
    Boot(8);
    UserData::SetMeatAbsorbed(1'000'000);
    // Read back rather than taken to be the million asked for, so the check holds even if the load
    // is capped. Restoring it must not count as collecting.
    const int load = UserData::MeatAbsorbed();
    const int collected = EventCollector::GetEventCount(Kind::Collect);
    Reboot();
    EXPECT_EQ(UserData::MeatAbsorbed(), load);
    EXPECT_EQ(EventCollector::GetEventCount(Kind::Collect), collected);
}

TEST_F(States, AFailedSetUpLeavesTheSavesAlone) {
    Boot(3);
    Restart();
    // Read after the restart, so that it holds whatever the quit itself wrote.
    const std::string saved = FileSaveUtil::Load("PlayerData");

    ExpectError("PlayableCharacter 프리팹이 없습니다.");
    ExpectError("초기화 작업을 실패했습니다.");
    WriteAsset("GameManager/PlayableCharacter.yaml", "from: Nothing/There");
    AllowError("Nothing/There");
    WriteAsset("Scenes/Play.scene.yaml", R"(
children:
  - {name: Camera, from: GameManager/Camera}
  - {name: Game, components: {GameManager: {field: {_cam: /Camera/Rig, _startTf: ., _openingTf: .}}}}
)");
    EXPECT_THROW(StartSession(), std::runtime_error);
    // In play a pause saves. Here the set-up has failed and the state is still Init, so neither
    // this pause nor the restart below may write over the old game.
    PauseAndResume();
    EXPECT_EQ(State(), Phase::Init);

    Restart();
    EXPECT_EQ(FileSaveUtil::Load("PlayerData"), saved);
    EXPECT_EQ(FileSaveUtil::Load("KEY_VERSION"), "1");
}

TEST_F(States, DamagedSavesGiveANewGame) {
    for (const char* name : {"PlayerData", "twk_c_cm", "event_collector_data", "KEY_COLLECTED_EVENT", "KEY_VERSION",
                             "KEY_PLAYTIME_DATA", "fail_save_data", "GameManagerState_Opening", "key_save_regen_data",
                             "key_save_dateTime", "key_save_kill_count"}) {
        // The text is JSON cut off in the middle. None of these names may stop the boot, and the
        // first level is counted as in a new game.
        FileSaveUtil::Save(name, "{\"broken");
    }
    BootAsSaved();
    EXPECT_EQ(UserData::Level(), 1);
    EXPECT_EQ(EventCollector::GetEventCount(Kind::LevelUp), 1);
}

TEST_F(States, AnEggThatCannotGrantStillFinishes) {
    Boot();
    AllowError("9999");
    RemoteConfig::Override(RemoteConfig::TUT_ALLY_ID, "9999");
    for (const int id : {100, 9999}) {
        const Ref egg = &Spawn<Egg>("from: Egg/Model/Egg_Bronze");
        bool isDone = false;
        egg->Init(id);
        egg->PlayAnimBorn([&] { isDone = true; });
        // The Ref turns false when the egg is gone. By then the callback must have run for either
        // id, or whoever waits on it would wait for ever.
        EXPECT_TRUE(StepUntil([&] { return !egg; })) << id;
        EXPECT_TRUE(isDone);
    }
    // A presentation that never called its done would still be playing here and hold up those
    // queued behind it.
    EXPECT_FALSE(ScreenManager::IsPlaying());
}

}  // namespace

}  // namespace Tarnwick
