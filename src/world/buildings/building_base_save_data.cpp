/*
 * Converts a building's state to JSON and back. A condition is stored by its type and param, since
 * a pointer to its row means nothing in the next run; Load finds the row again within the
 * building's group.
 */
#include "world/buildings/building_base_save_data.h"

#include "data/records/building_records.h"
#include "engine/core/json.h"

namespace Tarnwick {

using Engine::Json;

namespace {

// These names are part of the save format; a changed name would no longer find the conditions in
// existing records.
constexpr std::string_view KEY_CONDITION_TYPE = "condition_type";
constexpr std::string_view KEY_PARAM = "param";

}  // namespace

Json BuildingBaseSaveData::Save() const {
    Json statuses = Json::Array();
    for (const auto& [row, isMet] : UnlockStatus) {
        Json status;
        status.Set(KEY_CONDITION_TYPE, static_cast<int>(row->ConditionType()));
        // The same key serves twice: here it tells whether this condition is met, and in the outer
        // node whether the whole site is unlocked.
        status.Set(KEY_PARAM, row->param).Set(KEY_IS_UNLOCKED, isMet);
        statuses.Add(std::move(status));
    }
    Json node;
    node.Set(KEY_IS_ACTIVE, IsActive).Set(KEY_IS_UNLOCKED, IsUnlocked);
    node.Set(KEY_UNLOCK_STATUS, std::move(statuses)).Set(KEY_REMAINING_COST, RemainingCost);
    return node;
}

void BuildingBaseSaveData::Load(int group, const Json& node) {
    // Without a record the defaults stay, and the building starts out locked.
    if (!node) return;
    IsActive = node[KEY_IS_ACTIVE].AsBool();
    IsUnlocked = node[KEY_IS_UNLOCKED].AsBool();
    RemainingCost = node[KEY_REMAINING_COST].AsInt();
    for (const Json& status : node[KEY_UNLOCK_STATUS].Items()) {
        if (!status.IsObject()) continue;
        const BuildingUnlockData* row = BuildingUnlockData::GetUnlockDataByGroup(
            group, status[KEY_CONDITION_TYPE].AsInt(), status[KEY_PARAM].AsInt());
        if (row) UnlockStatus[row] = status[KEY_IS_UNLOCKED].AsBool();
    }
}

}  // namespace Tarnwick
