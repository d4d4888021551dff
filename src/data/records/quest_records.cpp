/*
 * Turns the numbers of quest rows into typed values. A condition row with a known type becomes a
 * `Condition` in a shared store and is listed under its group, while a `QuestData` row keeps its
 * enum values in itself. The lists grow as rows are parsed, so a lookup finds only groups parsed
 * before it.
 */
#include "data/records/quest_records.h"

#include <deque>
#include <unordered_map>

#include "data/counters/condition.h"
#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using namespace Quillane::Lookup;

namespace {

struct QuestLookups {
    // A deque that grows at its end leaves its elements where they are, so the pointers in
    // `conditionsByGroup` stay valid; a growing vector would move them.
    std::deque<Condition> conditions;
    std::unordered_map<int, std::vector<Condition*>> conditionsByGroup;
};

}  // namespace

const std::vector<Condition*>* QuestConditionData::GetCondList(int group) {
    return Find(Global<QuestLookups>().conditionsByGroup, group);
}

void QuestConditionData::ParseJson() {
    const auto type = Engine::EnumFromNumber<EGlobalEventType>(condition_type);
    if (!type) {
        return Log::Info(Format("[QuestConditionData] - [ParseJson] ConditionType is not defined. (ConditionType: {0})",
                                condition_type));
    }
    auto& lookups = Global<QuestLookups>();
    lookups.conditionsByGroup[group].push_back(&lookups.conditions.emplace_back(*type, param, count));
}

void QuestData::ParseJson() {
    _questType = Engine::EnumFromNumber<EQuestType>(quest_type).value_or(EQuestType::Unknown);
    _conditionType = Engine::EnumFromNumber<EGlobalEventType>(condition_type).value_or(EGlobalEventType::Unknown);
    _rewardType = Engine::EnumFromNumber<EQuestRewardType>(reward_type).value_or(EQuestRewardType::Unknown);
}

}  // namespace Tarnwick
