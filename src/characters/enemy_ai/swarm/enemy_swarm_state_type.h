#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a swarm tells its calm members to do.
enum class EEnemySwarmStateType : int {
    Unknown = -1,
    Idle = 1,
    Move = 2,
};
ENGINE_ENUM(EEnemySwarmStateType, Unknown, Idle, Move)

}  // namespace Tarnwick
