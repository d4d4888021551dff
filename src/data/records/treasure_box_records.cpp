/*
 * Files the rows for treasure boxes, their rewards, looks and spawn rules in one shared set of
 * lookups, and answers queries from it. Each ParseJson adds its own row without checking its
 * values, so the getters are where a missing entry shows up. Some of them log an error and others
 * return null quietly, but every caller of a single-row getter must be ready for null.
 */
#include "data/records/treasure_box_records.h"

#include <map>
#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

/// Of rows that share a key, each of these keeps the first without a word.
struct TreasureBoxLookups {
    // An ordered map, because SortedDataById promises its callers ascending ids.
    std::map<int, const CreateFieldTreasureBoxData*> fieldRules;
    // Keyed by condition first and then by parameter, so that one condition can have a rule for
    // each parameter.
    std::unordered_map<EConditionType, std::unordered_map<int, const CreateTreasureBoxData*>> eventRules;
    std::unordered_map<int, const TreasureBoxData*> boxes;
    std::unordered_map<int, const TreasureBoxRewardData*> rewardsById;
    std::unordered_map<int, Rows<TreasureBoxRewardData>> rewardsByGroup;
    std::unordered_map<int, const TreasureBoxVisualCategory*> visuals;
};

}  // namespace

const CreateFieldTreasureBoxData* CreateFieldTreasureBoxData::TryGetFieldBox(int id) {
    return FindRow(SortedDataById(), id);
}

// This is the shared map itself and not a copy, so rows parsed later appear in it too.
const std::map<int, const CreateFieldTreasureBoxData*>& CreateFieldTreasureBoxData::SortedDataById() {
    return Global<TreasureBoxLookups>().fieldRules;
}

void CreateFieldTreasureBoxData::ParseJson() {
    Global<TreasureBoxLookups>().fieldRules.try_emplace(id, this);
}

const CreateTreasureBoxData* CreateTreasureBoxData::TryGetBoxRegenData(EConditionType condition, int param) {
    const auto* byParam = Find(Global<TreasureBoxLookups>().eventRules, condition);
    if (!byParam) Log::Error("[CreateTreasureBoxData.TryGetBoxRegenData] Key가 없습니다.");
    // If a condition has a rule only for parameter 3, asking for 4 gives null without a log, since
    // the condition itself was found.
    return FindRow(byParam, param);
}

void CreateTreasureBoxData::ParseJson() {
    // The cast is unchecked: an undefined number simply becomes a key of its own.
    const auto condition = static_cast<EConditionType>(condition_type);
    Global<TreasureBoxLookups>().eventRules[condition].try_emplace(condition_param, this);
}

const TreasureBoxData* TreasureBoxData::TryGetBoxData(int boxId) {
    const TreasureBoxData* box = FindRow(Global<TreasureBoxLookups>().boxes, boxId);
    if (!box) Log::Error(Format("{0}에 boxData가 존재하지 않습니다.", boxId));
    return box;
}

void TreasureBoxData::ParseJson() {
    Global<TreasureBoxLookups>().boxes.try_emplace(id, this);
}

const Rows<TreasureBoxRewardData>* TreasureBoxRewardData::TryGetRewardList(int groupId) {
    const auto* rewards = Find(Global<TreasureBoxLookups>().rewardsByGroup, groupId);
    if (!rewards) Log::Error(Format("해당 {0}에 리스트가 존재하지 않습니다.", groupId));
    return rewards;
}

// Unlike the group lookup, an unknown id is not logged here.
const TreasureBoxRewardData* TreasureBoxRewardData::GetRewardData(int id) {
    return FindRow(Global<TreasureBoxLookups>().rewardsById, id);
}

void TreasureBoxRewardData::ParseJson() {
    auto& lookups = Global<TreasureBoxLookups>();
    // The group's list takes every row in parse order, even one whose id is already known; only
    // the id lookup holds to the first.
    lookups.rewardsByGroup[reward_group_id].push_back(this);
    lookups.rewardsById.try_emplace(id, this);
}

// Despite its name, groupId is compared with the row's own id, the key that ParseJson files it
// under.
const TreasureBoxVisualCategory* TreasureBoxVisualCategory::TryGetVisualPath(int groupId) {
    const TreasureBoxVisualCategory* visual = FindRow(Global<TreasureBoxLookups>().visuals, groupId);
    if (!visual) Log::Error(Format("{0}에 categoryData가 존재하지 않습니다.", groupId));
    return visual;
}

void TreasureBoxVisualCategory::ParseJson() {
    Global<TreasureBoxLookups>().visuals.try_emplace(id, this);
}

}  // namespace Tarnwick
