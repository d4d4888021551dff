#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What an enemy is doing.
enum class EEnemyAIStateType : int {
    Unknown = 0,
    Idle = 1,
    Move = 2,
    Dead = 3,
    Regen = 4,
    Return = 5,
    Chase = 6,
    Battle = 7,
    Flee = 8,
};
ENGINE_ENUM(EEnemyAIStateType, Unknown, Idle, Move, Dead, Regen, Return, Chase, Battle, Flee)

}  // namespace Tarnwick
