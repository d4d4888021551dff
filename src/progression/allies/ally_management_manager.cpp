/*
 * Runs the ally and team slot rules on one global State that holds the roster, selection, pending
 * save, view and events. Callers receive const pointers; each operation that takes one back uses
 * Own to find the changeable instance, checks its conditions, and only then pays or mutates. Most
 * changes finish in ShowAndSaveChange, which refreshes an existing view and reserves a save. The
 * view gets the same public operations as its callbacks, so its buttons pass through the same
 * checks.
 */
#include "progression/allies/ally_management_manager.h"

#include <algorithm>

#include "app/analytics/analytics_helper.h"
#include "app/app.h"
#include "data/statics/data_base.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/allies/ally_roster.h"
#include "progression/allies/ally_selection_inst.h"
#include "progression/allies/ally_tutorial.h"
#include "progression/allies/currency_helper.h"
#include "progression/allies/views/ally_management_view.h"
#include "progression/deferred_save.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/progress/playtime_data.h"
#include "session/progress/user_data.h"
#include "ui/toast/ingame_toast_message.h"
#include "world/treasure/treasure_box_manager.h"

namespace Tarnwick {

namespace {

using Manager = AllyManagementManager;

constexpr Quillane::LogClassPrinter LOG("AllyManagementManager", "#7fc8a9");
constexpr float TOAST_TIME = 2.0f;

// The save callback captures this, so the State must stay at one address for as long as the
// callback can run.
struct State {
    AllyRoster roster;
    AllySelectionInst selection{Manager::GetAlly};
    DeferredSave deferredSave{[this] { roster.Save(); }};
    Engine::Ref<AllyManagementView> view;
    Engine::RoutineHandle coOnboarding;
    Engine::Event<> equipBegin, equipEnd, unequipBegin, unequipEnd, showView, hideView;
};

State& GetState() {
    return Engine::Global<State>();
}

// Looks only at what is already loaded. The equip queries use it, so answering them does not start
// a load.
AllyInst* FindAlly(int allyID) {
    return GetState().roster.allies.TryGet(allyID);
}

// Creates the instances before looking, so the first call may read the save files. The two errors
// tell an empty collection from an unknown id.
AllyInst* RequireAlly(int allyID) {
    Manager::CreateDataInstances();
    AllyInst* ally = FindAlly(allyID);
    if (GetState().roster.allies.empty()) {
        LOG.Error("동료 데이터가 존재하지 않습니다.");
    } else if (!ally) {
        LOG.Error("AllyID({0})에 해당하는 동료는 존재하지 않습니다.", allyID);
    }
    return ally;
}

// Returns the first match in the roster's order, as a pointer into the roster itself.
template <class Test>
AllySlotInst* FindSlot(Test test) {
    for (auto& [order, slot] : GetState().roster.slots) {
        if (test(slot)) return &slot;
    }
    return nullptr;
}

// These two turn what the manager has handed out back into what it may change.
AllyInst* Own(const IAllyInst* ally) {
    // Matching is by id, so the result is the roster's own instance whatever object was passed.
    // Null and an unknown id both end in the error.
    AllyInst* own = ally ? FindAlly(ally->ID()) : nullptr;
    if (!own) LOG.Error("ally가 null입니다.");
    return own;
}

// Matching is by address, so a copy of a slot is not recognised. Null matches no slot.
AllySlotInst* Own(const IAllySlotInst* slot) {
    AllySlotInst* own = FindSlot([slot](const IAllySlotInst& each) { return &each == slot; });
    if (!own) LOG.Error("slot이 null입니다.");
    return own;
}

template <class Test>
int CountCollected(Test test) {
    return static_cast<int>(std::ranges::count_if(
        GetState().roster.allies, [&](const auto& entry) { return entry.second.IsCollected() && test(entry.second); }));
}

// Its constant false lets a caller show the notice and fail in one return statement.
bool Refuse(const std::string& notice) {
    IngameToastMessage::Show(notice, TOAST_TIME);
    return false;
}

// Call it after the change is complete, because the view redraws at once. The view may not exist
// yet, as allies can change before the screen is first opened.
void ShowAndSaveChange() {
    if (const auto& view = GetState().view) view->Refresh();
    Manager::Save(false);
}

// Makes no checks: callers must have confirmed that the slot is unlocked and the ally collected.
// Listeners of equipBegin still see the old state, and those of equipEnd the new one.
void Equip(AllySlotInst& slot, const IAllyInst& ally) {
    GetState().equipBegin.Raise();
    slot.EquipAlly(ally.ID());
    GetState().equipEnd.Raise();
    ShowAndSaveChange();
}

bool CheckCollected(const IAllyInst& ally) {
    if (!ally.IsCollected()) LOG.Log("수집되지 않은 동료입니다. ID({0})", ally.ID());
    return ally.IsCollected();
}

void SendPurchasedEvent(const IAllySlotInst& slot) {
    const std::string category = "Ally Slot";
    const std::string name = Engine::Text::Format("slot{0}", slot.Order());
    const std::string currency = Engine::EnumName(slot.UnlockPriceType());
    const auto price = static_cast<float>(slot.UnlockPrice());
    AnalyticsHelper::SendPurchasedShopItem(category, name, currency, price, UserData::Level(), UserData::Exp(),
                                           PlaytimeData::GetPlaytime(), PlaytimeData::GetPlayDay());
    AnalyticsHelper::SendPurchasedShopItem2(
        category, name, currency, price, UserData::Level(), UserData::Exp(), TierDataModel::GetCurrTierLevel(),
        AbilityDataModel::GetLevelByCategory(EAbilityCategory::Special), PlaytimeData::GetPlayDay());
}

// The view is built on first use and reused afterwards. A failed load leaves it null, so the next
// call tries again.
bool CreateView() {
    State& state = GetState();
    if (state.view) return true;

    state.view = Quillane::ObjectUtil::LoadAndInstantiate<AllyManagementView>(Manager::VIEW_ORIGIN_PATH, nullptr);
    if (!state.view) {
        LOG.Error("View를 생성하지 못했습니다. (경로 : AllyManagementView)");
        return false;
    }
    state.view->Init(state.roster.slots, state.roster.allies, state.selection,
                     {.selectAlly = Manager::TrySelectAlly,
                      .unlockSlot = Manager::TryUnlockSlot,
                      .tryAutoEquipAlly = Manager::TryAutoEquipAlly,
                      .equipAlly = Manager::TryEquipAlly,
                      .levelUpAlly = Manager::TryLevelUpAlly,
                      .unequipAlly = Manager::TryUnequipAlly,
                      .close = Manager::TryClose});
    return true;
}

}  // namespace

Engine::Event<>& AllyManagementManager::EvtEquipBegin() {
    return GetState().equipBegin;
}

Engine::Event<>& AllyManagementManager::EvtEquipEnd() {
    return GetState().equipEnd;
}

Engine::Event<>& AllyManagementManager::EvtUnequipBegin() {
    return GetState().unequipBegin;
}

Engine::Event<>& AllyManagementManager::EvtUnequipEnd() {
    return GetState().unequipEnd;
}

Engine::Event<>& AllyManagementManager::EvtShowView() {
    return GetState().showView;
}

Engine::Event<>& AllyManagementManager::EvtHideView() {
    return GetState().hideView;
}

// The table data must be ready first, because loading an ally looks up its rows. The roster skips
// whichever collection is already filled, so repeated calls do not replace live instances.
void AllyManagementManager::Load() {
    if (Quillane::DataBase::Initialized()) {
        GetState().roster.Load();
    } else {
        LOG.Error("DataBase가 초기화되지 않았습니다.");
    }
}

void AllyManagementManager::CreateDataInstances() {
    Load();
    // Defaults made ahead of the load would take the place of the saved allies.
    if (Quillane::DataBase::Initialized()) GetState().roster.FillDefaults();
}

void AllyManagementManager::Save(bool isImmediately) {
    State& state = GetState();
    if (isImmediately) {
        state.roster.Save();
    } else {
        state.deferredSave.Reserve();
    }
}

void AllyManagementManager::FlushSave() {
    GetState().deferredSave.Flush();
}

const IAllyInst* AllyManagementManager::GetAlly(int allyID) {
    return RequireAlly(allyID);
}

std::vector<const IAllySlotInst*> AllyManagementManager::GetSlotList() {
    CreateDataInstances();
    std::vector<const IAllySlotInst*> list;
    for (const auto& [order, slot] : GetState().roster.slots) list.push_back(&slot);
    if (list.empty()) LOG.Error("슬롯 데이터가 존재하지 않습니다.");
    return list;
}

// Creates the instances first, whereas GetEquippedSlot sees only those already present.
const IAllySlotInst* AllyManagementManager::GetSlotByEquippedAlly(int allyID) {
    CreateDataInstances();
    return GetEquippedSlot(allyID);
}

const IAllySlotInst* AllyManagementManager::GetEquippedSlot(const IAllyInst* ally) {
    return ally ? GetEquippedSlot(ally->ID()) : nullptr;
}

const IAllySlotInst* AllyManagementManager::GetEquippedSlot(int allyID) {
    // An id outside the collection stops here, so a placeholder id is not compared with the slots.
    if (!FindAlly(allyID)) return nullptr;
    return FindSlot([allyID](const IAllySlotInst& slot) { return slot.IsEquipped() && slot.AllyID() == allyID; });
}

// Occupied slots count too, so IsEquippableAlly stays true with a full team; TryEquipAlly can then
// displace a holder.
const IAllySlotInst* AllyManagementManager::GetNearUnlockedSlot() {
    return FindSlot([](const IAllySlotInst& slot) { return !slot.IsLocked(); });
}

const IAllySlotInst* AllyManagementManager::GetNearLockedSlot() {
    return FindSlot([](const IAllySlotInst& slot) { return slot.IsLocked(); });
}

const IAllySlotInst* AllyManagementManager::GetNearEquippableEmptySlot() {
    return FindSlot([](const IAllySlotInst& slot) { return !slot.IsLocked() && !slot.IsEquipped(); });
}

int AllyManagementManager::CountOfCollectedAlly() {
    return CountCollected([](const IAllyInst&) { return true; });
}

int AllyManagementManager::GetAmountOfAllyByRarity(EAllyRarityType rarity) {
    return CountCollected([rarity](const IAllyInst& ally) { return ally.RarityType() == rarity; });
}

// For orders above 1 only the previous slot is examined. With slots 1 and 2 open and 3 locked,
// order 3 gives true and order 4 false, but order 2 also gives true, so TryUnlockSlot tests
// IsLocked separately.
bool AllyManagementManager::IsUnlockableSlot(int order) {
    const AllySlots& slots = GetState().roster.slots;
    if (order == 1) return slots.contains(order) && slots.at(order).IsLocked();
    return order > 1 && slots.contains(order - 1) && !slots.at(order - 1).IsLocked();
}

bool AllyManagementManager::IsEquippedAlly(int allyID) {
    return GetEquippedSlot(allyID) != nullptr;
}

bool AllyManagementManager::IsEquippableAlly(int allyID) {
    const IAllyInst* ally = FindAlly(allyID);
    return ally && ally->IsCollected() && GetNearUnlockedSlot();
}

bool AllyManagementManager::IsSatisfyCurrency(ECurrencyType type, int price) {
    return CurrencyHelper::IsPurchasable(type, price);
}

// Both outputs are written on every path, so callers need not initialise them.
void AllyManagementManager::GetAllyExp(int allyID, int& curExp, int& needExp) {
    const IAllyInst* ally = RequireAlly(allyID);
    curExp = ally ? ally->Exp() : 0;
    needExp = ally ? ally->NeedUpgradeExp() : 0;
}

bool AllyManagementManager::TryCollectAlly(int allyID) {
    AllyInst* ally = RequireAlly(allyID);
    if (!ally) return false;
    ally->Collect();
    Save(false);
    return true;
}

bool AllyManagementManager::TryAddAllyExp(int allyID, int addedExp, bool isAutoCollect) {
    AllyInst* ally = RequireAlly(allyID);
    if (!ally || (!ally->IsCollected() && !isAutoCollect)) return false;
    // Reached only by an ally that is already collected, where this changes nothing, or by one
    // that isAutoCollect lets in.
    ally->Collect();
    ally->AddExp(addedExp);
    Save(false);
    return true;
}

bool AllyManagementManager::TryLevelUpAlly(const IAllyInst* ally) {
    AllyInst* own = Own(ally);
    if (!own) return false;
    if (!own->IsCollected()) return Refuse("Need Collect");
    // Tested before IsUpgradable, which is also false at the last level and would end the call
    // without this notice.
    if (own->IsMaxLevel()) return Refuse("Max Level ally");
    // Covers the wallet as well as the experience, so a short balance normally stops here, before
    // payment is tried.
    if (!own->IsUpgradable()) {
        LOG.Log("경험치가 부족합니다.");
        return false;
    }

    // Both values come from the current level's row, so they are read before the level rises. If
    // the level 3 row costs 50, then 50 is charged and reported, and the ally becomes level 4.
    const ECurrencyType currency = own->UpgradePriceType();
    const int price = own->UpgradePrice();
    // Payment comes before the level change, so a failed payment leaves level and experience
    // untouched.
    if (!CurrencyHelper::TryUseCurrency(currency, price, false)) return Refuse("Purchase Fail");
    EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(currency, true), price,
                                  static_cast<int>(ECurrencySpendType::UpgradeAlly));
    // The result can be ignored, since IsUpgradable has already confirmed the row and the
    // experience.
    own->TryLevelUp();
    ShowAndSaveChange();
    return true;
}

bool AllyManagementManager::TryUnlockSlot(const IAllySlotInst* slot) {
    AllySlotInst* own = Own(slot);
    if (!own) return false;
    if (!own->IsLocked()) return Refuse("Already Unlocked.");
    if (!own->IsUnlockable()) return Refuse("This slot cannot be unlocked.");
    // The charge is the last condition, so a slot refused for any earlier reason costs nothing.
    if (!CurrencyHelper::TryUseCurrency(own->UnlockPriceType(), own->UnlockPrice(), true)) {
        return Refuse("Not Enough Resources");
    }
    own->Unlock();
    ShowAndSaveChange();
    SendPurchasedEvent(*own);
    return true;
}

bool AllyManagementManager::TryAutoEquipAlly(const IAllyInst* ally) {
    // Own rejects null before CheckCollected dereferences the pointer, so this order matters.
    if (!Own(ally) || !CheckCollected(*ally)) return false;
    if (IsEquippedAlly(ally->ID())) {
        LOG.Log("이미 장착하고 있는 동료입니다. ID({0})", ally->ID());
        return false;
    }
    const IAllySlotInst* slot = GetNearEquippableEmptySlot();
    if (!slot) {
        LOG.Log("현재 빈 슬롯이 존재하지 않습니다.");
        return false;
    }
    // A selection left over from a cancelled choice would act on the next press of a slot.
    TrySelectAlly(nullptr);
    // Own only regains write access here; the slot came from the same roster, so it is found.
    Equip(*Own(slot), *ally);
    return true;
}

bool AllyManagementManager::TryEquipAlly(const IAllySlotInst* slot, const IAllyInst* ally) {
    AllySlotInst* own = Own(slot);
    if (!own || !Own(ally)) return false;
    if (own->IsLocked()) {
        LOG.Log("슬롯이 잠겨있습니다. Order({0})", own->Order());
        return false;
    }
    if (!CheckCollected(*ally)) return false;

    // The ally leaves its old slot first, then the holder leaves this one. With A in slot 1 and B
    // in slot 2, putting A into 2 leaves slot 1 empty and B without a slot: it is not a swap.
    // Choosing the slot the ally already holds unequips and equips it again, raising the events of
    // both.
    if (IsEquippedAlly(ally->ID())) TryUnequipAlly(ally);
    if (const IAllyInst* holder = FindAlly(own->AllyID())) TryUnequipAlly(holder);
    Equip(*own, *ally);
    return true;
}

bool AllyManagementManager::TryUnequipAlly(const IAllyInst* ally) {
    if (!Own(ally)) return false;
    const IAllySlotInst* slot = GetEquippedSlot(ally);
    if (!slot) {
        LOG.Log("장착하던 슬롯이 없습니다. AllyID({0})", ally->ID());
        return false;
    }
    // Raised only once a slot is found, so a failed request sends no events. Begin listeners can
    // still see the ally in its slot.
    GetState().unequipBegin.Raise();
    Own(slot)->UnequipAlly();
    GetState().unequipEnd.Raise();
    ShowAndSaveChange();
    return true;
}

bool AllyManagementManager::TrySelectAlly(const IAllyInst* ally) {
    // Stores the id instead of the pointer, with NONE standing for no selection.
    GetState().selection.SelectAlly(ally ? ally->ID() : IAllySelectionInst::NONE);
    return true;
}

void AllyManagementManager::ShowView() {
    // Must precede CreateView, which hands the roster's slots and allies to the view.
    CreateDataInstances();
    if (!CreateView()) return;
    GetState().view->Show();
    // Follows Show, so listeners find the view already told to open. Neither this event nor the
    // onboarding happens if creation failed.
    GetState().showView.Raise();
    PlayOnboarding();
}

bool AllyManagementManager::TryClose() {
    // Tests only that the view exists, not that it is visible, so closing a hidden view raises
    // hideView again.
    if (!GetState().view) {
        LOG.Error("view가 존재하지 않습니다.");
        return false;
    }
    HideView();
    GetState().hideView.Raise();
    TreasureBoxManager::SetIndicatorActivation(true);
    return true;
}

void AllyManagementManager::HideView() {
    if (const auto& view = GetState().view) view->Hide();
}

bool AllyManagementManager::IsVisibleView() {
    const auto& view = GetState().view;
    return view && view->IsShow();
}

void AllyManagementManager::PlayOnboarding() {
    State& state = GetState();
    // Opening the screen again while the guide is running leaves the guide where it is instead of
    // restarting it.
    if (state.coOnboarding.IsRunning() || AllyTutorial::HasNothingToTeach()) return;
    Quillane::App::SwapCoroutine(state.coOnboarding, AllyTutorial::Co_Onboarding(state.view));
}

}  // namespace Tarnwick
