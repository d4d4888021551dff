#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// Why a treasure box appears.
enum class EConditionType : int {
    Unknown = 0,
    LevelUp = 1,
    BossKill = 2,
    Hidden = 3,
    Field = 4,
};
ENGINE_ENUM(EConditionType, Unknown, LevelUp, BossKill, Hidden, Field)

}  // namespace Tarnwick
