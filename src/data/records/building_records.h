#pragma once

#include <string>

#include "data/kinds/building_cost_type.h"
#include "data/kinds/global_event_type.h"
#include "data/statics/data.h"

namespace Tarnwick {

/// A building and its price.
class BuildingData final : public Quillane::Data {
public:
    int cost_amount = 0;
    int cost_param = 0;  ///< The `ECurrencyType` of the price.
    int cost_type = 0;   ///< An `EBuildingCostType`.
    std::string icon_path;
    std::string model_path;
    std::string name;
    int unlock_cond_group = 0;

    TABLE_COLUMNS(BuildingData, cost_amount, cost_param, cost_type, icon_path, model_path, name, unlock_cond_group)
};

/// A count that must be reached before a building can be bought.
class BuildingUnlockData final : public Quillane::Data {
public:
    int cond = 0;
    int count = 0;
    int group = 0;
    int param = 0;

    /// Null, with a warning, when nothing matches.
    static const Quillane::Rows<BuildingUnlockData>* GetUnlockDatasByGroup(int group);
    static const BuildingUnlockData* GetUnlockDataByGroup(int group, int cond, int param);

    EGlobalEventType ConditionType() const { return _conditionType; }

    void ParseJson() override;

    TABLE_COLUMNS(BuildingUnlockData, cond, count, group, param)

private:
    EGlobalEventType _conditionType = EGlobalEventType::Unknown;
};

}  // namespace Tarnwick
