/*
 * Holds the scene's list of buildings and finds the data row for an id. It hands itself to the
 * BuildingManager in Awake, so manager calls that need the list have to come later. The table of
 * rows is filled from the list at the first lookup and then reused.
 */
#include "world/buildings/building_container.h"

#include "data/records/building_records.h"
#include "data/statics/data_base.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "world/buildings/building_base.h"
#include "world/buildings/building_manager.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(BuildingContainer)

void BuildingContainer::Awake() {
    BuildingManager::SetContainer(this);
}

const std::vector<Ref<BuildingBase>>* BuildingContainer::GetBuildings() const {
    if (!_buildings.empty()) return &_buildings;
    Log::Error("[BuildingContainer - GetContainer] _buildings가 null이거나 _buildings의 개수가 0입니다.");
    return nullptr;
}

const BuildingData* BuildingContainer::GetBuildingData(int id) {
    if (_dataById.empty()) SetDict();
    // An id can be in the table with a null row, so finding the entry is not enough.
    if (const auto found = _dataById.find(id); found != _dataById.end() && found->second) return found->second;
    Log::Error(
        Text::Format("[BuildingContainer - GetBuildingData] _dataById 딕셔너리에 해당 ID에 맞는 BuildingData가 "
                     "존재하지 않습니다. ID : {0}",
                     id));
    return nullptr;
}

void BuildingContainer::SetDict() {
    for (const BuildingBase* building : _buildings) {
        // If two buildings share an id, the first entry is kept.
        if (building) _dataById.try_emplace(building->Id(), Quillane::DataBase::Get<BuildingData>(building->Id()));
    }
}

}  // namespace Tarnwick
