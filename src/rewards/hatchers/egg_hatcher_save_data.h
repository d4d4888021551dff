#pragma once

#include "world/buildings/building_base_data.h"

namespace Tarnwick {

/// What is saved of one hatcher. It is stamped with the date, and loading takes off the time that has passed since.
class EggHatcherSaveData final : public BuildingBaseData {
public:
    float CurTime = -1.0f;  ///< Seconds left; never below 0 after a load.
    int EggId = -1;

private:
    void OnSave(Engine::Json& node) const override;
    void OnLoad(const Engine::Json& node) override;
};

}  // namespace Tarnwick
