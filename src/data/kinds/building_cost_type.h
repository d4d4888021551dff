#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// How a building is acquired once it is unlocked.
enum class EBuildingCostType : int {
    Unknown = -1,
    Free = 0,
    AutoOpen = 1,
    Currency = 2,
};
ENGINE_ENUM(EBuildingCostType, Unknown, Free, AutoOpen, Currency)

}  // namespace Tarnwick
