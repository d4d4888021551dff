#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// Normal abilities are bought with meat, special ones with amber as the tier allows.
enum class EAbilityCategory : int {
    Unknown = -1,
    Normal = 1,
    Special = 2,
};
ENGINE_ENUM(EAbilityCategory, Unknown, Normal, Special)

/// The abilities: normal from 100, special from 200. The names are stored in saves.
enum class EAbilityType : int {
    Unknown = -1,
    Power = 100,
    Capacity = 101,
    Speed = 102,
    HP = 103,
    Critical_Chance = 104,
    Attack_Speed = 105,
    Attack_Count = 106,
    Nimble_Step = 200,
    Sharp_Teeth = 201,
    Strong_Body = 202,
    Extra_Capacity = 203,
    Deboning_Ability = 204,
    Critical_Damage = 205,
    Heavy_Leather = 206,
    Gun_Damage = 207,
    Exp_Bonus = 208,
    Gun_Speed = 209,
    HP_Regen = 210,
};
ENGINE_ENUM(EAbilityType, Unknown, Power, Capacity, Speed, HP, Critical_Chance, Attack_Speed, Attack_Count, Nimble_Step,
            Sharp_Teeth, Strong_Body, Extra_Capacity, Deboning_Ability, Critical_Damage, Heavy_Leather, Gun_Damage,
            Exp_Bonus, Gun_Speed, HP_Regen)

}  // namespace Tarnwick
