/*
 * Keeps the quest progress in two forms: four plain lists that mirror the JSON, and sets for quick
 * lookups. Loading runs `FromJson` and then `Init`; saving runs `OnSave` and then `ToJson`. In
 * between, the operations change only the sets, so the lists are stale until the next `OnSave`. A
 * quest is either active or completed, and `OnCompletedQuest` moves it from one to the other.
 */
#include "rewards/quests/quest_save_data.h"

#include "data/kinds/reward_type.h"
#include "data/records/quest_records.h"
#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Json;

namespace {

constexpr Quillane::LogClassPrinter LOG("QuestDataModel", "DEF685");

// An unreadable item becomes the fallback instead of being left out, so the ids and their progress
// keep the same positions.
std::vector<int> ReadList(const Json& array, int fallback) {
    std::vector<int> list;
    for (const Json& item : array.Items()) list.push_back(item.AsInt(fallback));
    return list;
}

}  // namespace

void QuestSaveData::FromJson(std::string_view text) {
    const Json json = Json::Parse(text);
    ActiveQuestID = ReadList(json["ActiveQuestID"], 0);
    ActiveQuestProgression = ReadList(json["ActiveQuestProgression"], 0);
    CompletedQuestID = ReadList(json["CompletedQuestID"], 0);
    // The fallback is -1 because 0 is a real stone index; the next line then drops what could not
    // be read.
    ReceivedStoneIdx = ReadList(json["ReceivedStoneIdx"], -1);
    std::erase_if(ReceivedStoneIdx, [](int index) { return index < 0; });
}

std::string QuestSaveData::ToJson() const {
    return Json::Object()
        .Set("ActiveQuestID", Json::ArrayOf(ActiveQuestID))
        .Set("ActiveQuestProgression", Json::ArrayOf(ActiveQuestProgression))
        .Set("CompletedQuestID", Json::ArrayOf(CompletedQuestID))
        .Set("ReceivedStoneIdx", Json::ArrayOf(ReceivedStoneIdx))
        .ToString(Json::Style::Plain);
}

// Stones are rebuilt first, since the set is made from the list. The completed set must be ready
// before the loop tests it.
void QuestSaveData::Init() {
    if (ReceivedStoneIdx.empty()) RebuildStones();
    _completedQuests = {CompletedQuestID.begin(), CompletedQuestID.end()};
    _receivedStones = {ReceivedStoneIdx.begin(), ReceivedStoneIdx.end()};

    _activeQuests.clear();
    for (std::size_t i = 0; i < ActiveQuestID.size(); ++i) {
        const int id = ActiveQuestID[i];
        // Ids 5, 6 with progress 3 give quest 6 a progress of 0. Of a repeated id, the first entry
        // counts.
        const int progress = i < ActiveQuestProgression.size() ? ActiveQuestProgression[i] : 0;
        // A quest in both lists has been paid, and must not be again.
        if (_completedQuests.contains(id) || !_activeQuests.try_emplace(id, progress).second) continue;
        LOG.Log("[{0}] ActiveQuestID: {1}, Progression: {2}", "QuestSaveData", id, progress);
    }
}

void QuestSaveData::RebuildStones() {
    LOG.Log("No stones are saved; rebuilding them from the completed quests.");
    for (const int id : CompletedQuestID) {
        const auto* quest = Quillane::DataBase::Get<RenewalQuestData>(id);
        if (quest && quest->reward_type == static_cast<int>(ERewardType::Stone)) {
            // The table counts stones from 1 and the save from 0, so a `reward_param` of 3 becomes
            // index 2. Repeats disappear when `Init` builds the set.
            ReceivedStoneIdx.push_back(quest->reward_param - 1);
        }
    }
}

void QuestSaveData::OnSave() {
    ActiveQuestID.clear();
    ActiveQuestProgression.clear();
    // One pass fills both lists, which keeps them aligned.
    for (const auto& [id, progress] : _activeQuests) {
        ActiveQuestID.push_back(id);
        ActiveQuestProgression.push_back(progress);
    }
    CompletedQuestID.assign(_completedQuests.begin(), _completedQuests.end());
    ReceivedStoneIdx.assign(_receivedStones.begin(), _receivedStones.end());
}

// An id found in neither set counts as `Deactivated`, which is how a quest new to the table
// begins.
EQuestState QuestSaveData::GetQuestState(int id) const {
    if (_activeQuests.contains(id)) return EQuestState::Activated;
    return _completedQuests.contains(id) ? EQuestState::Completed : EQuestState::Deactivated;
}

int QuestSaveData::GetQuestProgressionCount(int id) const {
    const int* progress = _activeQuests.TryGet(id);
    return progress ? *progress : 0;
}

void QuestSaveData::OnActiveQuest(int id, int progress) {
    if (!_activeQuests.try_emplace(id, progress).second) LOG.Log("Quest is already active. (ID: {0})", id);
}

// Never adds an entry, so a late report cannot make a completed quest active again.
void QuestSaveData::OnProceedQuest(int id, int progress) {
    if (int* saved = _activeQuests.TryGet(id)) {
        *saved = progress;
    } else {
        LOG.Log("Quest is not active. (ID: {0})", id);
    }
}

void QuestSaveData::OnCompletedQuest(int id) {
    // Erasing doubles as the check: a quest that was not active is not recorded as completed.
    if (!_activeQuests.erase(id)) {
        LOG.Error("Quest is not active. (ID: {0})", id);
        return;
    }
    _completedQuests.insert(id);
}

void QuestSaveData::OnReceivedStone(int index) {
    if (!_receivedStones.insert(index).second) LOG.Error("Stone was already received. (Index: {0})", index);
}

}  // namespace Tarnwick
