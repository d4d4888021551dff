/*
 * Checks quests from the saved record through activation, progress and payment to the panel and
 * popups that show them. Progress comes from EventCollector's counters: Advance raises the one a
 * quest listens to, and the quest measures itself by it. Most tests write a save with
 * SaveCompleted, boot on top of it and then play through givers or the panel's button, with
 * restarts to show what is kept. Two others walk the whole quest table, so they also guard the
 * shipped data.
 */
#include <numeric>

#include "characters/enemies/enemy_character.h"
#include "data/kinds/building_cost_type.h"
#include "data/records/building_records.h"
#include "data/records/quest_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "rewards/quests/npc.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/quests/quest_save_data.h"
#include "rewards/quests/views/quest_panel.h"
#include "rewards/quests/views/quest_panel_view.h"
#include "rewards/quests/views/quest_ui_helper.h"
#include "rewards_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnwick;
using Quillane::DataBase;

// Ids carry the order: the tutorial runs from 10 to 15, the rest of the main line follows below
// 100, and the givers' quests start there.
constexpr int FIRST_QUEST = 10;
constexpr int LAST_TUTORIAL_QUEST = 15;
constexpr int FIRST_SIDE_QUEST = 100;

class Quests : public RewardsFixture {
protected:
    /// Saves the main line as completed up to `lastId`, with no counters to go with it.
    static void SaveCompleted(int lastId) {
        QuestSaveData save;
        // Fills in consecutive ids: 15 gives six entries, 10 to 15. A lastId below 9 would make
        // the size negative and the cast turn it into a huge number. Call this before booting,
        // which reads the save.
        save.CompletedQuestID.resize(static_cast<std::size_t>(lastId - FIRST_QUEST + 1));
        std::iota(save.CompletedQuestID.begin(), save.CompletedQuestID.end(), FIRST_QUEST);
        Quillane::FileSaveUtil::Save(QuestManager::SAVE_QUEST_USER_DATA, save.ToJson());
    }

    /// Also counts the level-ups that led there.
    void BootAtLevel(int level) {
        Boot(level);
        // Adds just what is missing, so that the counter equals the level: at level 3 with 1
        // already counted, it adds 2. Quests that ask for a level look at this counter, not at the
        // level itself.
        EventCollector::AddEventCount(EGlobalEventType::LevelUp, level - Count(EGlobalEventType::LevelUp));
    }

    static QuestInst& Quest(int id) { return *Ref(QuestManager::GetQuest(id)); }
    // Raises the shared counter, not the quest, so it works before the quest is taken and also
    // moves any other quest with the same type and param.
    static void Advance(const QuestInst& quest, int count) {
        EventCollector::AddEventCount(quest.CompletionType(), count, quest.CompletionParam());
    }

    void VisitGiver(int zone) {
        // Steps back first, so that a dinosaur already standing at the giver enters the circle
        // anew and the popup opens again.
        Teleport(Spot(zone, "QuestGiver") + Vector3(3, 0, -3));
        Teleport(Spot(zone, "QuestGiver") + Vector3(1, 0, -1));
        StepSeconds(0.6);
    }
};

TEST_F(Quests, DamagedSavesGiveWhatCanBeRead) {
    // Init needs the quest table to find which completed quests pay stones, though no game is
    // booted here.
    LoadTables();
    const std::string nothing =
        R"({"ActiveQuestID":[],"ActiveQuestProgression":[],"CompletedQuestID":[],"ReceivedStoneIdx":[]})";
    // In the fourth case the second 13 goes together with its counter 3, 11 has no counter and
    // starts at 0, and 10 is dropped because it is completed. Values of the wrong type and
    // negative stones are left out. In the last case the unknown quest 9999 is kept, the ids are
    // sorted, and the missing stones are worked out from the completed quests.
    const std::pair<std::string, std::string> cases[] = {
        {"", nothing},
        {"{\"ActiveQuestID\":[12", nothing},
        {R"({"ActiveQuestID":7,"ReceivedStoneIdx":["x",-2]})", nothing},
        {R"({"ActiveQuestID":[13,12,13,11,10],"ActiveQuestProgression":[1,2,3],"CompletedQuestID":[10,10]})",
         R"({"ActiveQuestID":[13,12,11],"ActiveQuestProgression":[1,2,0],"CompletedQuestID":[10],"ReceivedStoneIdx":[]})"},
        // Quests 21 and 25 pay the first two stones.
        {R"({"CompletedQuestID":[25,9999,21]})",
         R"({"ActiveQuestID":[],"ActiveQuestProgression":[],"CompletedQuestID":[21,25,9999],"ReceivedStoneIdx":[0,1]})"},
    };
    for (const auto& [text, expected] : cases) {
        QuestSaveData save;
        save.FromJson(text);
        save.Init();
        save.OnSave();
        EXPECT_EQ(save.ToJson(), expected) << text;
    }
}

TEST_F(Quests, AGiversQuestIsTakenSurvivesARestartAndPaysOnce) {
    constexpr int ID = 101;
    SaveCompleted(LAST_TUTORIAL_QUEST);
    BootAtLevel(2);
    EXPECT_EQ(Quest(ID).State(), EQuestState::Deactivated);
    // These come before the quest is taken and must not count; the check after the restart expects
    // 2, not 52.
    Advance(Quest(ID), 50);
    Shot("quest_giver");

    // The giver's popup takes the stick as it opens, at the edge of the giver's circle.
    (void)WalkTo(Spot(1, "QuestGiver"), 2.0f, 20);
    ASSERT_TRUE(StepUntil([] { return Testing::Finger::CanPress("QuestPopupView/BTN_Complete"); }));
    StepSeconds(0.6);
    Shot("quest_popup");
    EXPECT_EQ(Count(EGlobalEventType::FindNPC, 10), 1);
    EXPECT_EQ(Count(EGlobalEventType::ReceiveQuest, ID), 1);
    EXPECT_EQ(TextOf("QuestPopupView/TMP_Title"), "Hunt");
    EXPECT_EQ(TextOf("QuestPopupView/TMP_Button"), "OK");
    finger.Press("QuestPopupView/BTN_Complete");

    Advance(Quest(ID), 2);
    // The same kind of event with a neighbouring param must not count either.
    EventCollector::AddEventCount(Quest(ID).CompletionType(), 1, Quest(ID).CompletionParam() + 1);
    Reboot();
    EXPECT_EQ(Quest(ID).CompletionProgressionCount(), 2) << "Only its own kills since it was taken count.";
    EXPECT_FALSE(IsShown("QuestPopupView"));

    // Goes past the goal, since 2 were already there. Even so the quest waits for the press at the
    // giver before it pays.
    Advance(Quest(ID), Quest(ID).CompletionFulfillmentCount());
    VisitGiver(1);
    Shot("quest_popup_complete");
    EXPECT_EQ(TextOf("QuestPopupView/TMP_Button"), "COMPLETE");
    const int meat = Balance(ECurrencyType::Meat);
    finger.Press("QuestPopupView/BTN_Complete");
    EXPECT_TRUE(Quest(ID).IsCompleted());
    // A second call on a completed quest must change nothing: one reward and one event are
    // expected below.
    Quest(ID).Complete();
    EXPECT_EQ(Balance(ECurrencyType::Meat), meat + Quest(ID).RewardValue());
    EXPECT_EQ(Count(EGlobalEventType::CompleteQuest, ID), 1);

    VisitGiver(1);
    EXPECT_EQ(Quest(ID + 1).State(), EQuestState::Activated);
}

TEST_F(Quests, TheLineGoesOnAfterAKillThatLostTheCounters) {
    SaveCompleted(LAST_TUTORIAL_QUEST);
    Boot();
    Advance(Quest(16), Quest(16).CompletionFulfillmentCount());
    PressWhenReady("QuestPanelView/BTN_Complete");
    ASSERT_TRUE(StepUntil([] { return Quest(16).IsCompleted(); }));

    KillAndRestart();
    BootAsSaved();
    // The completed list survives the kill, but the counters may not. Loading has to bring the two
    // into line, so that 17 opens and the completion of 16 counts exactly once, neither lost nor
    // doubled.
    EXPECT_EQ(Quest(17).State(), EQuestState::Activated);
    EXPECT_EQ(Count(EGlobalEventType::CompleteQuest, 16), 1);
}

TEST_F(Quests, AStoneWonDuringSetUpIsShownAndKept) {
    // Leaves one quest in the table, whose condition is met while the game is still setting up.
    // With auto_complete it pays then, without a press, so the stone and its popup must outlast
    // the rest of the boot.
    WriteAsset("text/statics/RenewalQuestData_1.json", R"([{"id": "int"},
        {"id": 1, "completion_cond_type": 9, "completion_cond_param": 10, "completion_cond_count": 1,
         "auto_complete": true, "reward_type": 6, "reward_param": 3, "reward_value": 1}])");
    SaveCompleted(FIRST_QUEST);
    Boot();
    // Stones are numbered from 1 in the table but from 0 in the set, so reward_param 3 gives index
    // 2.
    EXPECT_EQ(QuestManager::GetReceivedStoneIdxSet(), std::set{2});
    EXPECT_TRUE(IsShown("EvolutionStonePopupView"));
}

TEST_F(Quests, AHiddenPanelTakesNoPresses) {
    SaveCompleted(LAST_TUTORIAL_QUEST);
    Boot();
    QuestManager::DEV_ForcedCompleteQuest(true);
    StepSeconds(1);
    // Makes sure that the button could be pressed before, or the check after hiding would prove
    // nothing.
    ASSERT_TRUE(Finger::CanPress("QuestPanelView/BTN_Complete"));
    QuestManager::SetVisibilityPanelView(false);
    EXPECT_FALSE(Finger::CanPress("QuestPanelView/BTN_Complete"));
}

TEST_F(Quests, ThePanelFoldsFromThreeRowsOn) {
    SaveCompleted(LAST_TUTORIAL_QUEST);
    BootAtLevel(3);
    for (const int zone : {1, 2, 3}) {
        // The main quest is the first row and each visit adds one. Before zones 1, 2 and 3 there
        // are thus one, two and three rows, and the fold button appears with the third.
        EXPECT_EQ(IsShown("BTN_Fold"), zone == 3);
        VisitGiver(zone);
        finger.Press("QuestPopupView/BTN_Close");
        StepSeconds(0.3);
    }
    Advance(Quest(201), 99);
    Advance(Quest(101), 2);
    StepSeconds(0.5);
    Shot("quest_panel");
    const RectTransform& viewport = UITarget("QuestPanelView/RTF_Viewport").GetObject().GetRectTransform();
    const float fourRows = viewport.Size().y;
    PressWhenReady("BTN_Fold");
    StepSeconds(0.2);
    // The last visit made four rows, so half the height means that two stay visible when folded.
    EXPECT_FLOAT_EQ(viewport.Size().y, fourRows / 2);
    PressWhenReady("BTN_Fold");
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(viewport.Size().y, fourRows);
}

TEST_F(Quests, EveryQuestCanBeShownAndDoneWithoutPaying) {
    BootAtLevel(15);
    std::set<int> enemies;
    for (const EnemyCharacter* enemy : Scene::FindAll<EnemyCharacter>(true)) {
        enemies.insert(static_cast<int>(enemy->EnemyType()));
    }

    std::set<int> groups;
    for (const RenewalQuestData* row : DataBase::GetValues<RenewalQuestData>()) {
        SCOPED_TRACE(row->id);
        const QuestInst& quest = Quest(row->id);
        // Fails if two quests share an activation group.
        EXPECT_TRUE(groups.insert(row->activation_cond_group).second);
        EXPECT_EQ(quest.HasOwnerNpc(), row->owner_npc_id != 0);
        // A trailing space would mean that the name at the end of the text came out empty.
        EXPECT_FALSE(quest.Description().empty() || quest.Description().ends_with(' '));
        EXPECT_TRUE(QuestUIHelper::GetThumbnail(quest.CompletionType(), quest.CompletionParam()));
        EXPECT_TRUE(QuestUIHelper::GetRewardThumbnail(quest.RewardType(), quest.RewardParam()));

        if (quest.CompletionType() == EGlobalEventType::Kill_SpecificEnemy) {
            // A quest for an enemy that the world does not hold could never be finished.
            EXPECT_TRUE(enemies.contains(quest.CompletionParam()));
        }
        if (quest.CompletionType() == EGlobalEventType::Move_to_Building) {
            const BuildingData* building = DataBase::Get<BuildingData>(quest.CompletionParam());
            ASSERT_TRUE(building);
            // A building that a quest sends the player to may cost meat or amber, but no other
            // currency. Costs of another kind pass unchecked.
            const auto price = static_cast<ECurrencyType>(building->cost_param);
            EXPECT_TRUE(building->cost_type != static_cast<int>(EBuildingCostType::Currency) ||
                        price == ECurrencyType::Meat || price == ECurrencyType::Amber);
        }
    }
}

TEST_F(Quests, TheMainLineLeadsThroughAllEightStones) {
    SaveCompleted(LAST_TUTORIAL_QUEST);
    BootAtLevel(15);
    // Relies on the rows coming in id order, since each quest is expected to be active once the
    // one before it is completed.
    for (const RenewalQuestData* row : DataBase::GetValues<RenewalQuestData>()) {
        if (row->id <= LAST_TUTORIAL_QUEST || row->id >= FIRST_SIDE_QUEST) continue;
        const QuestInst& quest = Quest(row->id);
        // A level to reach pays itself with the level-up, so that it does not ask for a press beside the banner.
        if (row->completion_cond_type == static_cast<int>(EGlobalEventType::LevelUp)) {
            EXPECT_TRUE(row->auto_complete) << row->id;
            ASSERT_TRUE(quest.IsCompleted()) << row->id;
            continue;
        }
        ASSERT_EQ(quest.State(), EQuestState::Activated) << row->id;
        // Makes the active quest ready to be claimed; the press on the panel is still what
        // completes it.
        QuestManager::DEV_ForcedCompleteQuest(true);
        PressWhenReady("QuestPanelView/BTN_Complete");
        ASSERT_TRUE(StepUntil([&] { return quest.IsCompleted(); })) << row->id;
        if (quest.RewardType() != ERewardType::Stone) continue;

        StepSeconds(1.0);
        if (quest.RewardParam() == 5) Shot("stone_popup");
        PressWhenReady("EvolutionStonePopupView/BTN_Close");
        // Closing the popup starts the gathering of the stone. Both states have to pass before the
        // next quest, or its button would be pressed outside normal play.
        WaitForState(GameManagerStateType::GatherStone);
        WaitForState(GameManagerStateType::InGame);
        EXPECT_FALSE(IsShown("EvolutionStonePopupView"));
    }
    Reboot();
    // Read after a restart, so all eight stones must have come from the save.
    EXPECT_EQ(QuestManager::GetReceivedStoneIdxSet(), (std::set{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace Testing
