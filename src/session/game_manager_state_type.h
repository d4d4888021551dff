#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The states of a play session.
enum class GameManagerStateType : int {
    Unknown = -1,
    Init = 0,
    InGame = 1,
    Fail = 2,
    LevelUp = 3,
    Quit = 4,
    Pause = 5,
    Opening = 6,
    GatherStone = 7,
};
ENGINE_ENUM(GameManagerStateType, Unknown, Init, InGame, Fail, LevelUp, Quit, Pause, Opening, GatherStone)

}  // namespace Tarnwick
