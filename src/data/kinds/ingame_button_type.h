#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a button at the side of the screen opens.
enum class EIngameButtonType : int {
    Unknown = -1,
    CombatBuff = 10,
    MonthlyCard = 20,
};
ENGINE_ENUM(EIngameButtonType, Unknown, CombatBuff, MonthlyCard)

}  // namespace Tarnwick
