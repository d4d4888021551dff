#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a timed buff multiplies.
enum class ERewardBuffType : int {
    Unknown = -1,
    MeatAmount = 1,
    AttackDamage = 2,
    Exp = 3,
    Speed = 4,
    CargoCapacity = 5,
};
ENGINE_ENUM(ERewardBuffType, Unknown, MeatAmount, AttackDamage, Exp, Speed, CargoCapacity)

}  // namespace Tarnwick
