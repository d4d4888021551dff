/*
 * Walking up to this building runs the base interaction first, then brings up the talent view.
 */
#include "world/buildings/building_talent.h"

#include "engine/engine.h"
#include "progression/talents/talent_manager.h"

namespace Tarnwick {

ENGINE_REGISTER(Building_Talent)

void Building_Talent::Interact() {
    BuildingBase::Interact();
    TalentManager::Instance().ShowView();
}

}  // namespace Tarnwick
