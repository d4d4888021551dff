#pragma once

#include <map>
#include <vector>

#include "foundation/routines/behaviour_base.h"

namespace Tarnwick {

class BuildingBase;
class BuildingData;

/// Lists the scene's buildings, in the order in which they are set up and saved, for the `BuildingManager`.
class BuildingContainer : public Quillane::BehaviourBase {
public:
    /// Null, with an error, when there are none.
    const std::vector<Engine::Ref<BuildingBase>>* GetBuildings() const;
    /// Null, with an error, for an id that is not listed or has no row.
    const BuildingData* GetBuildingData(int id);
    void SetDict();

private:
    void Awake() override;

    std::vector<Engine::Ref<BuildingBase>> _buildings;
    std::map<int, const BuildingData*> _dataById;

    ENGINE_COMPONENT(BuildingContainer, Quillane::BehaviourBase, _buildings)
};

}  // namespace Tarnwick
