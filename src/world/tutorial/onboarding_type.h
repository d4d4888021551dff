/*
 * Numbers the tutorial's steps so that a later step has a higher value, and lists their names for
 * the engine.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The steps of the tutorial, in the order played. The numbers are stored in saves.
enum class EOnboardingType : int {
    // Lies below the first step, so it compares as earlier than all of them.
    Unknown = -1,
    Find_Nest = 0,
    Find_NPC = 1,
    Kill_Enemy = 2,
    Return_Nest = 3,
    Return_Nest_Done = 4,
    MainAbility_Start = 5,
    MainAbility_Progress_1 = 6,
    MainAbility_Progress_2 = 7,
    MainAbility_End = 8,
    Show_Shop_Btn = 9,
    Egg_Start = 10,
    Egg_Bring = 11,
    Egg_Wait = 12,
    Egg_Hatch = 13,
    Egg_Hatch_Done = 14,
    Ally_Start = 15,
    Ally_SlotOpen = 16,
    Ally_Equip = 17,
    Ally_LevelUp = 18,
    Ally_End = 19,
    MainQuest = 20,
    MainQuest_Done = 21,
    SpecialAbility = 22,
    SpecialAbility_Done = 23,
    // Leaves 24 to 99 free, so steps can be added before the end without changing this stored
    // number.
    Done = 100,
};
// Sees only the names given here, so a new step has to be added to this list too.
ENGINE_ENUM(EOnboardingType, Unknown, Find_Nest, Find_NPC, Kill_Enemy, Return_Nest, Return_Nest_Done, MainAbility_Start,
            MainAbility_Progress_1, MainAbility_Progress_2, MainAbility_End, Show_Shop_Btn, Egg_Start, Egg_Bring,
            Egg_Wait, Egg_Hatch, Egg_Hatch_Done, Ally_Start, Ally_SlotOpen, Ally_Equip, Ally_LevelUp, Ally_End,
            MainQuest, MainQuest_Done, SpecialAbility, SpecialAbility_Done, Done)

}  // namespace Tarnwick
