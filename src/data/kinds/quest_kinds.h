/*
 * Sorts quests and their rewards into fixed numbers that integer table values can be cast to.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The kind of a `QuestData`.
enum class EQuestType : int {
    Unknown = 0,
    EvolutionStone = 1,
    Main = 2,
    Sub = 3,
};
ENGINE_ENUM(EQuestType, Unknown, EvolutionStone, Main, Sub)

/// The reward of a `QuestData`.
enum class EQuestRewardType : int {
    Unknown = 0,
    Meat = 1,
    Exp = 2,
    // The stones run without a gap from 3 to 10, so a stone's value is its suffix plus 2:
    // `Stone_05` is 7.
    Stone_01 = 3,
    Stone_02 = 4,
    Stone_03 = 5,
    Stone_04 = 6,
    Stone_05 = 7,
    Stone_06 = 8,
    Stone_07 = 9,
    Stone_08 = 10,
    Amber = 11,
    Gem = 12,
    Key_A = 13,
    Key_B = 14,
};
ENGINE_ENUM(EQuestRewardType, Unknown, Meat, Exp, Stone_01, Stone_02, Stone_03, Stone_04, Stone_05, Stone_06, Stone_07,
            Stone_08, Amber, Gem, Key_A, Key_B)

}  // namespace Tarnwick
