/*
 * Runs setup and saving over the container's buildings in list order. The container and the flag
 * that setup has run live in one global state, which the static methods share. SetContainer has to
 * come before Init, because the flag is set even when there is no container and later calls then
 * return at once.
 */
#include "world/buildings/building_manager.h"

#include <span>

#include "engine/engine.h"
#include "world/buildings/building_base.h"
#include "world/buildings/building_container.h"

namespace Tarnwick {

using namespace Engine;

namespace {

struct BuildingManagerState {
    Ref<BuildingContainer> container;
    bool isInit = false;
};

/// Empty, with that error, when there is no container.
std::span<const Ref<BuildingBase>> Buildings(std::string_view error) {
    const BuildingContainer* container = Global<BuildingManagerState>().container;
    if (!container) {
        Log::Error(error);
        return {};
    }
    const auto* buildings = container->GetBuildings();
    if (!buildings) return {};
    // The span looks into the container's own list and copies nothing, so the list must not grow
    // or shrink while a caller loops over it.
    return *buildings;
}

}  // namespace

void BuildingManager::Init() {
    auto& state = Global<BuildingManagerState>();
    if (std::exchange(state.isInit, true)) return;
    for (BuildingBase* building :
         Buildings("[BuildingManager - SetBuildingsData] 빌딩을 담고있는 _container가 null입니다.")) {
        if (building) {
            // The lookup may give null, which Init accepts; it reports the missing id itself.
            building->Init(state.container->GetBuildingData(building->Id()));
        } else {
            Log::Error("[BuildingManager - SetBuildingsData] null인 데이터가 있습니다. 하이어라키의 " +
                       state.container->GetObject().Name() + "를 확인해주세요.");
        }
    }
}

void BuildingManager::Save() {
    for (const BuildingBase* building : Buildings("[BuildingManager - Save] _container가 null입니다.")) {
        // Empty slots are passed over here without a message, as Init reports them.
        if (building) building->SaveData();
    }
}

void BuildingManager::SetContainer(BuildingContainer* container) {
    Global<BuildingManagerState>().container = container;
}

Transform* BuildingManager::GetBuildingTF(int id) {
    for (const BuildingBase* building : Buildings("Error")) {
        if (!building) {
            Log::Error("Error");
            break;
        }
        // The list is searched from the front, so the first building with the id is returned.
        if (building->Id() == id) return &building->GetTransform();
    }
    return nullptr;
}

}  // namespace Tarnwick
