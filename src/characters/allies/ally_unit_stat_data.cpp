/*
 * Range and speed are asked of the registered readers at every call, with a default if none
 * answers, while attack speed is cached and changes only through `Refresh`.
 */
#include "characters/allies/ally_unit_stat_data.h"

#include <algorithm>

#include "characters/skills/buff_management_data_model.h"

namespace Tarnwick {

float AllyUnitStatData::Range() const {
    return _onGetStat.Raise(EStatType::Range).value_or(DEFAULT_RANGE);
}

float AllyUnitStatData::MoveSpeed() const {
    // With no answer this is 8 * 1.5 = 12.
    return _onGetStat.Raise(EStatType::Move_Speed).value_or(DEFAULT_SPEED) * DEFAULT_ALLY_MOVE_SPEED_FACTOR;
}

void AllyUnitStatData::Refresh() {
    // Starts from the unbuffed speed, so repeated calls do not compound, and never goes below 1.
    _attackSpeed_Ally =
        std::max(1.0f, AllyBuffManagementDataModel::GetBuffValues(EBuffType::AttackSpeed) * _attackSpeed);
}

}  // namespace Tarnwick
