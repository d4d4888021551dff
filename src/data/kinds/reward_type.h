#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a quest or a treasure box grants.
enum class ERewardType : int {
    None = -1,
    Currency = 1,
    Exp = 2,
    Egg = 3,
    Ally = 4,
    Building = 5,
    Stone = 6,
    Key = 7,
    DropItem = 8,
};
ENGINE_ENUM(ERewardType, None, Currency, Exp, Egg, Ally, Building, Stone, Key, DropItem)

}  // namespace Tarnwick
