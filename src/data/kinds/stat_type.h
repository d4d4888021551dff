#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// A character's numbers.
enum class EStatType : int {
    Unknown = -1,
    MaxHP = 100,
    Damage = 101,
    Move_Speed = 102,
    Range = 103,
    HP_Regen = 104,
    Critical_Chance = 105,
    Critical_Damage = 106,
    Radius = 107,
    Attack_Speed = 108,
    Capacity = 200,
    Attack_Count = 201,
    Damage_Reduction = 202,
    Meat_Acquisition_Up = 203,
    Exp_Up = 204,
    Gun_Damage = 205,
    Gun_Speed = 206,
    Damage_Min = 300,
    Detect_Range = 301,
    Attack_Delay = 302,
    Exp = 303,
    Regen_Delay = 304,
};
ENGINE_ENUM(EStatType, Unknown, MaxHP, Damage, Move_Speed, Range, HP_Regen, Critical_Chance, Critical_Damage, Radius,
            Attack_Speed, Capacity, Attack_Count, Damage_Reduction, Meat_Acquisition_Up, Exp_Up, Gun_Damage, Gun_Speed,
            Damage_Min, Detect_Range, Attack_Delay, Exp, Regen_Delay)

/// How a contribution combines with the others. A `Percent` is a fraction: 0.15 is 15%.
enum class EStatUnit : int {
    Unknown = -1,
    Value = 10,
    Percent = 20,
};
ENGINE_ENUM(EStatUnit, Unknown, Value, Percent)

/// Where a contribution to a stat comes from.
enum class EBuffCategory : int {
    Unknown = -1,
    LevelUp = 10,
    Ability = 11,
    Talent = 12,
    AllyBuff = 20,
    RVBUff = 30,
    SubscriptionBuff = 31,
};
ENGINE_ENUM(EBuffCategory, Unknown, LevelUp, Ability, Talent, AllyBuff, RVBUff, SubscriptionBuff)

}  // namespace Tarnwick
