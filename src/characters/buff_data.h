#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a buff of an ally's skill raises.
enum class EBuffType : int {
    Unknown = -1,
    AttackDamage = 0,
    AttackSpeed = 1,
    HP = 2,
    MoveSpeed = 3,
};
ENGINE_ENUM(EBuffType, Unknown, AttackDamage, AttackSpeed, HP, MoveSpeed)

/// A buff that one character carries.
struct BuffData {
    int ID = 0;
    EBuffType Type = EBuffType::AttackDamage;
    float Value = 0.0f;
};

}  // namespace Tarnwick
