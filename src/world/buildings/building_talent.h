#pragma once

#include "world/buildings/building_base.h"

namespace Tarnwick {

/// The building that opens the talent screen.
class Building_Talent : public BuildingBase {
    void Interact() override;

    ENGINE_COMPONENT(Building_Talent, BuildingBase)
};

}  // namespace Tarnwick
