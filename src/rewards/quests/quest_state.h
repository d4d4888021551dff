#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// How far a quest has come.
enum class EQuestState : int {
    Undefined = 0,
    Deactivated = 1,  ///< Waits for its conditions, or for the player to visit its giver.
    Activated = 2,
    Completed = 3,
};
ENGINE_ENUM(EQuestState, Undefined, Deactivated, Activated, Completed)

}  // namespace Tarnwick
