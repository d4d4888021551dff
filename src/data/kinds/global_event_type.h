/*
 * Numbers the events that can be counted and defines the message that carries a counter change to
 * listeners. A `GlobalEventInfo` joins one event to the size of its latest increase and the
 * running total. Its parameter is a plain int, so a typed value such as `EGettingCurrencyMethod`
 * has to be cast on the way in and out.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What the event counters count. The names are stored in saves.
enum class EGlobalEventType : int {
    Unknown = 0,
    GatherStone = 1,
    Kill = 2,
    Collect = 3,
    Upgrade = 4,
    Move_to_Building = 5,
    OpenFieldEgg = 6,
    DestroyObject = 7,
    ReceiveQuest = 8,
    CompleteQuest = 9,
    Kill_SpecificEnemy = 10,
    Upgrade_SpecificAbility = 11,
    GetMeat = 12,
    GetAmber = 13,
    GetJem = 14,
    SpendMeat = 15,
    SpendAmber = 16,
    SpendJem = 17,
    Open_SpecificEgg = 18,
    Open10Egg = 19,
    ActivateBuff = 20,
    EnterZone = 21,
    Build = 22,
    LevelUp = 23,
    OpenEgg = 24,
    FindNPC = 25,
    OpenTalent = 26,
    OpenBox = 27,
    Open_SpecificGradeTalent = 28,
    GetKey = 29,
    SpendKey = 30,
    Die = 31,
    Revive = 32,
    Defeat = 33,
};
// Repeats the enumerators by name, so adding or renaming an event means editing both lists.
ENGINE_ENUM(EGlobalEventType, Unknown, GatherStone, Kill, Collect, Upgrade, Move_to_Building, OpenFieldEgg,
            DestroyObject, ReceiveQuest, CompleteQuest, Kill_SpecificEnemy, Upgrade_SpecificAbility, GetMeat, GetAmber,
            GetJem, SpendMeat, SpendAmber, SpendJem, Open_SpecificEgg, Open10Egg, ActivateBuff, EnterZone, Build,
            LevelUp, OpenEgg, FindNPC, OpenTalent, OpenBox, Open_SpecificGradeTalent, GetKey, SpendKey, Die, Revive,
            Defeat)

/// Where currency came from: the parameter of the `Get...` events.
enum class EGettingCurrencyMethod : int {
    // Numbering starts at 1 with no `Unknown`, so 0, the default of `GlobalEventInfo::EventParam`,
    // matches no source.
    KillingEnemy = 1,
    RV = 2,
    IAP = 3,
    Quest = 4,
    Gacha = 5,
    Onboarding = 6,
};
ENGINE_ENUM(EGettingCurrencyMethod, KillingEnemy, RV, IAP, Quest, Gacha, Onboarding)

/// What the listeners of the event counters are told.
struct GlobalEventInfo {
    EGlobalEventType GlobalEventType = EGlobalEventType::Unknown;
    int EventParam = 0;
    int LastIncreasedCount = 0;
    int AccumulatedCount = 0;
};

}  // namespace Tarnwick
