#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a talent raises.
enum class ETalent : int {
    Unknown = -1,
    Attack = 10,
    Cargo = 20,
    Hp = 30,
    Exp = 40,
    Currency = 50,
    Defense = 60,
};
ENGINE_ENUM(ETalent, Unknown, Attack, Cargo, Hp, Exp, Currency, Defense)

/// Which of the two chains a talent is in.
enum class ETalentGrade : int {
    Unknown = -1,
    Normal = 10,
    Special = 20,
};
ENGINE_ENUM(ETalentGrade, Unknown, Normal, Special)

/// How a talent's value is read.
enum class ETalentUnit : int {
    Unknown = -1,
    Value = 10,
    Percent = 20,
};
ENGINE_ENUM(ETalentUnit, Unknown, Value, Percent)

/// What a talent is paid with; `RV` is videos.
enum class ETalentCost : int {
    Unknown = -1,
    Meat = 10,
    Amber = 20,
    Gem = 30,
    RV = 10000,
};
ENGINE_ENUM(ETalentCost, Unknown, Meat, Amber, Gem, RV)

}  // namespace Tarnwick
