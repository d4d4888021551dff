/*
 * Gives enemies fixed numbers, grouped in blocks of a hundred, and ranks them on a separate scale.
 * The two enums are independent, so a kind says nothing here about its rank. Each is followed by a
 * list that repeats its names for the engine's enum support.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The kinds of enemy: creatures from 100, humans from 200, special ones from 300.
enum class EEnemyType : int {
    // A zero-initialised value is 0, which is neither this nor any other name, so fields need an
    // explicit start value.
    Unknown = -1,
    Armadilo = 100,
    Lizard = 101,
    ComodoDragon = 102,
    Protoceratops = 103,
    Parasaurolophus = 104,
    Galimimus = 105,
    Stegosaurus = 106,
    Triceratops = 107,
    T_Rex = 108,
    Pachycephalosaurus = 109,
    Styracosaurus = 110,
    Spinosaurus = 111,
    Dilophosaurus = 112,
    Ouranosaurus = 113,
    Baryonyx = 114,
    // Variants have numbers of their own with no fixed distance from the base kind: this is 115
    // beside 103, while `Baryonyx_2` is 127 beside 114.
    Protoceratops_2 = 115,
    Stegosaurus_2 = 116,
    Iguanodon = 117,
    Brachiosaurus = 118,
    Compsognathus = 119,
    Ammonite = 120,
    Xenacanthus = 121,
    Onchopristis = 122,
    Galimimus_Rider = 123,
    Triceratops_Rider = 124,
    Lava_ComodoDragon = 125,
    Ankylosaurus = 126,
    Baryonyx_2 = 127,
    Lava_T_Rex = 128,
    Normal_Pachycephalosaurus = 129,
    // Dividing by 100 gives the block, so 215 yields 2.
    Human_Doctor = 200,
    Human_Police_Gun = 201,
    Human_SWAT = 202,
    Human_Tourist_Male_1 = 203,
    Human_Tourist_Male_2 = 204,
    Human_Tourist_Male_3 = 205,
    Human_Tourist_Female_1 = 206,
    Human_Tourist_Female_2 = 207,
    Human_Tourist_Female_3 = 208,
    Human_Stomer = 209,
    Human_Bodyguard = 210,
    Human_Heavily_Armed_Man = 211,
    Human_Strong_Man = 212,
    Human_Green_Monster = 213,
    Human_Mad_Scientist = 214,
    Human_Police_Truncheon = 215,
    Special_Stegosaurus = 300,
    Special_Triceratops = 301,
    // Special humans lie outside the 200 block, so a range check for humans misses them.
    Special_Human_Doctor = 302,
    Special_Human_Rabbit = 303,
    Special_Pachycephalosaurus = 304,
    Special_T_Rex = 305,
    Special_Plesiosaurus = 306,
    Special_Mosasaurus = 307,
    Special_Modified_T_Rex = 308,
    Special_Tank = 309,
    Special_Pteranodon = 310,
    // This one stands alone in a fourth block, above the special ones.
    Fire_Dragon = 400,
};
// The list takes names without numbers, so a new kind has to be added both here and above.
ENGINE_ENUM(EEnemyType, Unknown, Armadilo, Lizard, ComodoDragon, Protoceratops, Parasaurolophus, Galimimus, Stegosaurus,
            Triceratops, T_Rex, Pachycephalosaurus, Styracosaurus, Spinosaurus, Dilophosaurus, Ouranosaurus, Baryonyx,
            Protoceratops_2, Stegosaurus_2, Iguanodon, Brachiosaurus, Compsognathus, Ammonite, Xenacanthus,
            Onchopristis, Galimimus_Rider, Triceratops_Rider, Lava_ComodoDragon, Ankylosaurus, Baryonyx_2, Lava_T_Rex,
            Normal_Pachycephalosaurus, Human_Doctor, Human_Police_Gun, Human_SWAT, Human_Tourist_Male_1,
            Human_Tourist_Male_2, Human_Tourist_Male_3, Human_Tourist_Female_1, Human_Tourist_Female_2,
            Human_Tourist_Female_3, Human_Stomer, Human_Bodyguard, Human_Heavily_Armed_Man, Human_Strong_Man,
            Human_Green_Monster, Human_Mad_Scientist, Human_Police_Truncheon, Special_Stegosaurus, Special_Triceratops,
            Special_Human_Doctor, Special_Human_Rabbit, Special_Pachycephalosaurus, Special_T_Rex, Special_Plesiosaurus,
            Special_Mosasaurus, Special_Modified_T_Rex, Special_Tank, Special_Pteranodon, Fire_Dragon)

/// The rank of an enemy.
enum class EEnemyRarityType : int {
    Unknown = -1,
    // Ranks rise with their numbers, so they can be compared by order.
    Normal = 1,
    Elite = 2,
    Champion = 3,
};
ENGINE_ENUM(EEnemyRarityType, Unknown, Normal, Elite, Champion)

}  // namespace Tarnwick
