/*
 * Ties the quests to the event counters, the save, the screen and the rewards. `Init` reads the
 * save, subscribes to the quests' shared events and then starts one `QuestInst` for each table
 * row. From there the quests drive the work: `OnQuestActivate` connects a quest to its counter,
 * save entry and panel row, and `OnCompleteQuest` pays it and undoes the counter and row. Counting
 * a completion can in turn start the quests that wait for it. What the functions share lives in
 * one `QuestManagerState`.
 */
#include "rewards/quests/quest_manager.h"

#include <map>

#include "data/records/quest_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "rewards/quests/npc.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/quest_save_data.h"
#include "rewards/quests/views/quest_panel_view.h"
#include "rewards/quests/views/quest_popup_view.h"
#include "session/counters/event_collector.h"
#include "session/economy/reward.h"
#include "session/economy/reward_helper.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

/// The quests that lead the tutorial, and the step that each begins.
constexpr std::pair<int, EOnboardingType> TUTORIAL_STEPS[] = {
    {10, EOnboardingType::Kill_Enemy},       {11, EOnboardingType::Return_Nest},
    {12, EOnboardingType::Return_Nest_Done}, {13, EOnboardingType::MainAbility_Start},
    {14, EOnboardingType::Egg_Start},
};

// Counters, events and panels hold quests by address. A `std::map` keeps its elements in place
// when others are added, so those addresses stay good; a container that moves its elements would
// break them.
struct QuestManagerState {
    bool isInitialized = false;
    QuestSaveData saveData;
    std::map<int, QuestInst> quests;
    Ref<QuestPanelView> panelView;
    Ref<QuestPopupView> popupView;
};

QuestManagerState& State() {
    return Global<QuestManagerState>();
}

void LoadUserData() {
    QuestSaveData& saveData = State().saveData;
    saveData.FromJson(FileSaveUtil::Load(QuestManager::SAVE_QUEST_USER_DATA));
    saveData.Init();

    // A completion is saved at once but its count only on a pause. If the game was killed in between, the quests that
    // wait for that count would never begin.
    for (const int id : saveData.CompletedQuestID) {
        // Only a count of 0 is repaired, so a completion that did reach the counters is not
        // counted twice. No quest has been created at this point, so the repair only corrects the
        // number that they read later.
        if (EventCollector::GetEventCountWithParam(EGlobalEventType::CompleteQuest, id) == 0) {
            EventCollector::AddEventCount(EGlobalEventType::CompleteQuest, 1, id);
        }
    }
}

// The save entry has to exist before the counter can call `Proceed`, because `OnProceedQuest`
// drops progress for a quest that is not active. For a quest restored as active the entry is there
// already and keeps its value.
void OnQuestActivate(QuestInst& quest) {
    QuestManagerState& state = State();
    quest.OnProceed.Add(&quest, [id = quest.ID()](int progress) { State().saveData.OnProceedQuest(id, progress); });
    state.saveData.OnActiveQuest(quest.ID(), quest.CompletionProgressionCount());
    EventCollector::RegistListener(quest.CompletionType(), {&quest, &QuestInst::Proceed});
    if (QuestPanelView* panel = QuestManager::GetQuestPanelView()) panel->AddPanel(quest);

    if (quest.HasOwnerNpc() && state.popupView) {
        state.popupView->Activate(quest);
        quest.OwnerNpc()->DisposableEvtOnExit.AddOnce(state.popupView.Get(), &QuestPopupView::Hide);
    }
    // For example, quest 12 invokes `Return_Nest_Done`; an id that is not in the table invokes
    // nothing.
    for (const auto& [id, step] : TUTORIAL_STEPS) {
        if (id == quest.ID()) OnboardingManager::InvokeAction(step);
    }
}

// The order matters. The reward comes before the save, so that a stone it pays can be recorded in
// the same file. The listener goes before the new count, so that a quest which itself counts
// completions does not hear of its own. The count comes last because it may start other quests,
// which should find this one recorded as completed.
void OnCompleteQuest(QuestInst& quest) {
    Reward(quest.RewardType(), quest.RewardParam(), quest.RewardValue()).Receive();
    if (QuestPanelView* panel = QuestManager::GetQuestPanelView()) panel->RemovePanel(quest);
    State().saveData.OnCompletedQuest(quest.ID());
    QuestManager::SaveUserData();
    EventCollector::UnregistListener(quest.CompletionType(), {&quest, &QuestInst::Proceed});
    EventCollector::AddEventCount(EGlobalEventType::CompleteQuest, 1, quest.ID());
}

// The quest is built in place and keeps a reference to its row, so the table must outlive it. A
// second row with the same id does not replace the quest: `SetState` is called again on the first
// one.
void StartQuest(const RenewalQuestData& row) {
    QuestInst& quest = State().quests.try_emplace(row.id, row).first->second;
    EQuestState questState = State().saveData.GetQuestState(row.id);
    quest.SetState(questState);
    // `GetQuestState` does not return `Undefined`, so the value can only have been put there by
    // `SetState`, which writes back through its parameter.
    if (questState == EQuestState::Undefined) {
        Log::Error(
            Text::Format("[{0} - {1}] QuestState is Undefined. (Quest ID: {2})", "QuestManager", "Init", row.id));
    }
}

}  // namespace

void QuestManager::Init(std::function<void()> onCloseEvolutionStonePopup) {
    QuestManagerState& state = State();
    if (state.isInitialized) return;

    // With an empty table the flag stays false, so a later call can try again, and `SaveUserData`
    // cannot replace the file with empty lists in the meantime.
    const Rows<RenewalQuestData> rows = DataBase::GetValues<RenewalQuestData>();
    if (rows.empty()) {
        Log::Error("[QuestManager] RenewalQuestData RenewalQuestData is null.");
        return;
    }
    LoadUserData();
    // Set before the quests start, since `SaveUserData` does nothing without it and a quest that
    // completes at once has to be saved.
    state.isInitialized = true;

    // Subscribed before `StartQuest`, or whatever the quests raise while their state is being
    // restored would reach nobody.
    QuestInst::OnActivate().Add(&OnQuestActivate);
    QuestInst::OnComplete().Add(&OnCompleteQuest);
    QuestInst::EvtOnEnterOwnerNpc().Add(&ShowPopUp);
    QuestInst::Init({
        .registListener = &EventCollector::RegistListener,
        .unregistListener = &EventCollector::UnregistListener,
        .getCondList = &QuestConditionData::GetCondList,
        .getSavedProgression = [](int id) { return State().saveData.GetQuestProgressionCount(id); },
        .getCount = &EventCollector::GetEventCountWithParam,
    });

    // Before the quests start, because one may complete at once and pay a stone.
    RewardHelper::InitEvolutionStonePopup(GetReceivedStoneIdxSet(), std::move(onCloseEvolutionStonePopup));
    RewardHelper::onReceiveStone().AddOnce(&state.saveData, &QuestSaveData::OnReceivedStone);

    for (const RenewalQuestData* row : rows) StartQuest(*row);

    // After them, so that the restored quests open no popup.
    state.popupView = ObjectUtil::LoadAndInstantiate<QuestPopupView>(QUEST_POPUP_VIEW_PATH, nullptr);
    // The quests go on without a popup: `ShowPopUp` and `OnQuestActivate` both test for it. The
    // flag is already set, so calling `Init` again does not retry the load.
    if (!state.popupView) {
        Log::Error("[QuestManager] QuestPopupView is null.");
        return;
    }
    state.popupView->Init();
}

void QuestManager::SaveUserData() {
    QuestManagerState& state = State();
    if (!state.isInitialized) return;
    // `ToJson` reads only the lists, and these are out of date until `OnSave` refills them from
    // the working sets.
    state.saveData.OnSave();
    FileSaveUtil::Save(SAVE_QUEST_USER_DATA, state.saveData.ToJson());
}

QuestInst* QuestManager::GetQuest(int id) {
    const auto found = State().quests.find(id);
    return found != State().quests.end() ? &found->second : nullptr;
}

const std::set<int>& QuestManager::GetReceivedStoneIdxSet() {
    return State().saveData.GetReceivedStoneIdxSet();
}

QuestPanelView* QuestManager::GetQuestPanelView() {
    // The panel is looked up on first use and then kept. While none is found, each call searches
    // again and logs the error.
    Ref<QuestPanelView>& panel = State().panelView;
    if (!panel) panel = Scene::FindFirst<QuestPanelView>(true);
    if (!panel) Log::Error("씬에 퀘스트 패널 뷰가 없습니다.");
    return panel;
}

void QuestManager::SetVisibilityPanelView(bool isVisible) {
    if (QuestPanelView* panel = GetQuestPanelView()) panel->SetVisibility(isVisible);
}

void QuestManager::ShowPopUp(QuestInst& quest) {
    if (QuestPopupView* popup = State().popupView) popup->Activate(quest);
}

void QuestManager::DEV_ForcedCompleteQuest(bool fromFirst) {
    const QuestPanelView* panel = GetQuestPanelView();
    if (!panel) return;
    const QuestInst* quest = GetQuest(fromFirst ? panel->DEV_GetFirstQuestID() : panel->DEV_GetLastQuestID());
    if (!quest || quest->CompletionType() == EGlobalEventType::LevelUp) return;
    // With a goal of 10 and a progress of 4, 6 are added to the shared counter under the quest's
    // own parameter. The quest then advances through its usual listener, and others that listen to
    // the same kind hear of it too.
    const int missing = quest->CompletionFulfillmentCount() - quest->CompletionProgressionCount();
    if (missing > 0) EventCollector::AddEventCount(quest->CompletionType(), missing, quest->CompletionParam());
}

}  // namespace Tarnwick
