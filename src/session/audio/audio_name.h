/*
 * Gives each sound effect a number and a text. `AudioHelper` builds the clip's path from the text,
 * so renaming a member here means renaming its clip as well.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The sound effects. The name is that of the clip in the folder Sounds.
enum class AudioName : int {
    // The values are written out and have gaps, so adding or removing a sound leaves the numbers
    // of the others as they are.
    None = -1,
    Absorb_Item = 0,
    Attack_Normal = 1,
    Attack_Critical = 2,
    Button_Click = 3,
    Level_Up = 4,
    Raptor_Born = 5,
    Explosion = 8,
    Glass_Broken = 9,
    Upgrade = 10,
    Upgrade_Tier0 = 11,
    Human_Die0 = 14,
    ShotBullet_Tier3 = 16,
    ShotBullet_Tier4_0 = 17,
    ShotBullet_Tier5_0 = 19,
    Heal_0 = 21,
    Heal_3 = 24,
    Gun_Shot_0 = 25,
    Gun_Shot_1 = 26,
    Gun_Shot_2 = 27,
    Scratch = 28,
    EvolutionStone_Add = 29,
    EvolutionStone_UI = 30,
    Gacha_Common = 31,
    Gacha_UnCommon = 32,
    Gacha_Rare = 33,
    Gacha_Epic = 34,
    Gacha_Legendary = 35,
    Gacha_Meat = 36,
    Open_TreasureBox = 37,
};
// Repeats the members for the lookup by name. Add a new sound here too, since `AudioHelper::Init`
// goes through the listed members to build its paths.
ENGINE_ENUM(AudioName, None, Absorb_Item, Attack_Normal, Attack_Critical, Button_Click, Level_Up, Raptor_Born,
            Explosion, Glass_Broken, Upgrade, Upgrade_Tier0, Human_Die0, ShotBullet_Tier3, ShotBullet_Tier4_0,
            ShotBullet_Tier5_0, Heal_0, Heal_3, Gun_Shot_0, Gun_Shot_1, Gun_Shot_2, Scratch, EvolutionStone_Add,
            EvolutionStone_UI, Gacha_Common, Gacha_UnCommon, Gacha_Rare, Gacha_Epic, Gacha_Legendary, Gacha_Meat,
            Open_TreasureBox)

}  // namespace Tarnwick
