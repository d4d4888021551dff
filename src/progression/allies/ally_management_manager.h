#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_slot_inst.h"

namespace Tarnwick {

/// The one owner of the player's allies and team slots, and the door to their screen.
///
/// Once anything has asked for them, every row of the ally and slot tables has an instance that lasts for the whole
/// run. Each change saves itself on the next frame.
class AllyManagementManager {
public:
    static constexpr std::string_view VIEW_ORIGIN_PATH = "AllyManagementView";
    static constexpr std::string_view FILE_NAME_ALLY_SLOTS = "al_sl";
    static constexpr std::string_view KEY_ALLY_SLOT_LIST = "al_sl_list";
    static constexpr std::string_view FILE_NAME_ALLY = "al_col";
    static constexpr std::string_view KEY_ALLY_DICT = "al_col_dict";
    static constexpr bool UseEncode = true;

    // Subscribe with `AddOnce`.
    static Engine::Event<>& EvtEquipBegin();
    static Engine::Event<>& EvtEquipEnd();
    static Engine::Event<>& EvtUnequipBegin();
    static Engine::Event<>& EvtUnequipEnd();
    static Engine::Event<>& EvtShowView();
    static Engine::Event<>& EvtHideView();

    /// Reads whatever is not there yet. A damaged file is dropped whole.
    static void Load();
    /// Loads, and adds an instance for every table row that the saves lack.
    static void CreateDataInstances();
    static void Save(bool isImmediately);
    /// Writes a change that is still waiting for the next frame. For a pause or a quit.
    static void FlushSave();

    /// Null, with an error, for an unknown id.
    static const IAllyInst* GetAlly(int allyID);
    /// In order; empty, with an error, when there are no slots.
    static std::vector<const IAllySlotInst*> GetSlotList();
    static const IAllySlotInst* GetSlotByEquippedAlly(int allyID);

    // The queries below look only at the instances that already exist. A slot is the first that fits, or null.
    static const IAllySlotInst* GetEquippedSlot(const IAllyInst* ally);
    static const IAllySlotInst* GetEquippedSlot(int allyID);
    static const IAllySlotInst* GetNearUnlockedSlot();
    static const IAllySlotInst* GetNearLockedSlot();
    static const IAllySlotInst* GetNearEquippableEmptySlot();
    static int CountOfCollectedAlly();
    static int GetAmountOfAllyByRarity(EAllyRarityType rarity);
    /// Slots unlock strictly one after another.
    static bool IsUnlockableSlot(int order);
    static bool IsEquippedAlly(int allyID);
    static bool IsEquippableAlly(int allyID);
    static bool IsSatisfyCurrency(ECurrencyType type, int price);
    /// Both are 0 for an unknown id.
    static void GetAllyExp(int allyID, int& curExp, int& needExp);

    static bool TryCollectAlly(int allyID);
    /// Grants cards. An ally that is not collected takes them only with `isAutoCollect`. It never levels up by itself.
    static bool TryAddAllyExp(int allyID, int addedExp, bool isAutoCollect);
    /// Pays for one level.
    static bool TryLevelUpAlly(const IAllyInst* ally);
    static bool TryUnlockSlot(const IAllySlotInst* slot);
    /// Into the first free slot.
    static bool TryAutoEquipAlly(const IAllyInst* ally);
    /// Whoever held the slot is unequipped first, and the ally leaves any other slot.
    static bool TryEquipAlly(const IAllySlotInst* slot, const IAllyInst* ally);
    static bool TryUnequipAlly(const IAllyInst* ally);
    /// Null clears the selection.
    static bool TrySelectAlly(const IAllyInst* ally);

    /// Opens the screen, and guides the player through whatever of it they have not done yet.
    static void ShowView();
    /// Closes the screen and tells the session.
    static bool TryClose();
    /// Closes the screen and tells nobody.
    static void HideView();
    static bool IsVisibleView();
    static void PlayOnboarding();
};

}  // namespace Tarnwick
