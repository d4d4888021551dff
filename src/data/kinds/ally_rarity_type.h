#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// How rare an ally is, in rising order.
enum class EAllyRarityType : int {
    Unknown = -1,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
};
ENGINE_ENUM(EAllyRarityType, Unknown, Common, Uncommon, Rare, Epic, Legendary)

}  // namespace Tarnwick
