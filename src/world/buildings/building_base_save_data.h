#pragma once

#include <string_view>

#include "engine/core/ordered_map.h"

namespace Engine {
class Json;
}

namespace Tarnwick {

class BuildingUnlockData;

/// Which of a building's conditions are met.
using BuildingUnlockStatus = Engine::OrderedMap<const BuildingUnlockData*, bool>;

/// What a building remembers.
struct BuildingBaseSaveData {
    static constexpr std::string_view KEY_IS_ACTIVE = "is_active";
    static constexpr std::string_view KEY_IS_UNLOCKED = "is_unlocked";
    static constexpr std::string_view KEY_UNLOCK_STATUS = "unlock_status";
    static constexpr std::string_view KEY_REMAINING_COST = "remain_cost";

    bool IsActive = false;
    bool IsUnlocked = false;
    BuildingUnlockStatus UnlockStatus;
    int RemainingCost = 0;

    Engine::Json Save() const;
    /// Drops the stored conditions that `group` no longer has.
    void Load(int group, const Engine::Json& node);
};

}  // namespace Tarnwick
