/*
 * Takes the quest ids from the data table and asks the quest manager about each one, building the
 * list afresh on every call so that no answer outlives a change of state.
 */
#include "support/player/open_quests.h"

#include "data/records/quest_records.h"
#include "data/statics/data_base.h"
#include "rewards/quests/quest_inst.h"
#include "rewards/quests/quest_manager.h"

namespace Testing {

using namespace Tarnwick;

std::vector<const QuestInst*> OpenQuests() {
    std::vector<const QuestInst*> open;
    for (const int id : Quillane::DataBase::GetIds<RenewalQuestData>()) {
        const QuestInst* quest = QuestManager::GetQuest(id);
        // An activated quest at 5 of 5 is left out, so a goal that is met no longer counts as
        // asked for.
        if (quest->State() == EQuestState::Activated &&
            quest->CompletionProgressionCount() < quest->CompletionFulfillmentCount()) {
            open.push_back(quest);
        }
    }
    return open;
}

bool IsAskedFor(EGlobalEventType event, int param) {
    return std::ranges::any_of(OpenQuests(), [&](const QuestInst* quest) {
        return quest->CompletionType() == event && quest->CompletionParam() == param;
    });
}

}  // namespace Testing
