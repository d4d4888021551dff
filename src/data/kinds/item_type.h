#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a pick-up is. The numbers are those of `ECurrencyType`.
enum class EItemType : int {
    Unknown = -1,
    Meat = 1,
    Amber = 2,
    Gem = 3,
};
ENGINE_ENUM(EItemType, Unknown, Meat, Amber, Gem)

/// What can be gained in the field.
enum class EResourceType : int {
    Unknown = -1,
    Meat = 1,
    Amber = 2,
    Gem = 3,
    Exp = 4,
};
ENGINE_ENUM(EResourceType, Unknown, Meat, Amber, Gem, Exp)

}  // namespace Tarnwick
