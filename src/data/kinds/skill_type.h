/*
 * Numbers the skills in two separate ranges, so that the value alone tells an active skill from a
 * passive player buff.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The skills of allies: active from 101, passive buffs of the player from 201.
enum class ESkillType : int {
    Unknown = -1,
    Scratch = 101,
    Roar = 102,
    Bite = 103,
    Headbutt = 104,
    Charge_Attack = 105,
    Tackle = 106,
    Tail_Attack = 107,
    Breath = 108,
    Wave = 109,
    // The suffix is one running index across all the buffs, not a level within a stat, and the
    // value is 201 plus that index. `PlayerBuff_HP_3` is therefore 204, and the HP buffs sit at
    // indices 1, 3 and 7.
    PlayerBuff_AttackDamage_0 = 201,
    PlayerBuff_HP_1 = 202,
    PlayerBuff_AttackSpeed_2 = 203,
    PlayerBuff_HP_3 = 204,
    PlayerBuff_AttackSpeed_4 = 205,
    PlayerBuff_MoveSpeed_5 = 206,
    PlayerBuff_AttackDamage_6 = 207,
    PlayerBuff_HP_7 = 208,
    PlayerBuff_AttackSpeed_8 = 209,
    PlayerBuff_AttackDamage_9 = 210,
    PlayerBuff_AttackSpeed_10 = 211,
    PlayerBuff_MoveSpeed_11 = 212,
    PlayerBuff_AttackDamage_12 = 213,
};
ENGINE_ENUM(ESkillType, Unknown, Scratch, Roar, Bite, Headbutt, Charge_Attack, Tackle, Tail_Attack, Breath, Wave,
            PlayerBuff_AttackDamage_0, PlayerBuff_HP_1, PlayerBuff_AttackSpeed_2, PlayerBuff_HP_3,
            PlayerBuff_AttackSpeed_4, PlayerBuff_MoveSpeed_5, PlayerBuff_AttackDamage_6, PlayerBuff_HP_7,
            PlayerBuff_AttackSpeed_8, PlayerBuff_AttackDamage_9, PlayerBuff_AttackSpeed_10, PlayerBuff_MoveSpeed_11,
            PlayerBuff_AttackDamage_12)

}  // namespace Tarnwick
