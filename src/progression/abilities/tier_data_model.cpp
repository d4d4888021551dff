/*
 * Keeps the player's tier and works out from the tier tables which abilities it unlocks, how far
 * they may be raised in it and what leaving it costs. Init sorts the table rows into maps and only
 * then loads the saved tier, which is checked against them. TryLevelUp tests the conditions, pays,
 * stores the new tier, announces it and equips its equipment. It leaves saving to a separate call
 * of Save.
 */
#include "progression/abilities/tier_data_model.h"

#include <algorithm>
#include <map>

#include "data/records/ability_records.h"
#include "data/save/file_save_util.h"
#include "data/statics/data_base.h"
#include "engine/core/json.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/logging/log_printer.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/equipment/equipment_manager.h"
#include "session/economy/currency_manager.h"

namespace Tarnwick {

namespace {

using namespace Quillane;

constexpr LogClassPrinter LOG("TierDataModel", "32a852");

/// In the tables: no ability, no price group, and the cap of the last tier.
constexpr int NONE = -1;

// The maps hold pointers to rows that DataBase hands out, so those rows must outlive them.
struct State {
    std::map<int, const TierData*> tierDataDict;
    std::map<int, Rows<TierCostData>> tierCostDataDict;
    Engine::OrderedMap<int, TierDataModel::AbilityIds> useAbilitiesDict;
    TierUserData tierUserData;
    Engine::Event<const TierDataModel::AbilityIds*> onChangeTierLevelForUseAbilities;
};

State& GetState() {
    return Engine::Global<State>();
}

void Init_Data(State& state) {
    // Emptied first, or a second Init would append the ability ids to the lists again.
    state.tierDataDict.clear();
    state.useAbilitiesDict.clear();
    for (const TierData* row : DataBase::GetValues<TierData>()) {
        // If two rows share a level, the first one is kept.
        state.tierDataDict.try_emplace(row->level, row);
        for (const int id : CollectionExtensions::ToIntList(row->use_ability_ids)) {
            // Done before the test for NONE, so that a tier listing only -1 still gets an empty
            // entry. The sums below walk this map, and without the entry they would miss that
            // tier's cap.
            auto& unlocked = state.useAbilitiesDict[row->level];
            if (id != NONE) unlocked.push_back(id);
        }
    }
}

void Init_CostData(State& state) {
    state.tierCostDataDict.clear();
    for (const TierCostData* row : DataBase::GetValues<TierCostData>()) {
        // Parts keep the order of the table, which is the order in which they are later checked
        // and paid.
        state.tierCostDataDict[row->group].push_back(row);
    }
}

// Gives 0 for an unknown tier but -1 for the last one, so the result is not always a usable cap.
int CapOf(int level) {
    const TierData* row = TierDataModel::GetData(level);
    return row ? row->max_level_per_ability : 0;
}

/// The abilities that the tiers up to this one have unlocked.
TierDataModel::AbilityIds UnlockedBy(int level) {
    TierDataModel::AbilityIds all;
    for (const auto& [tier, unlocked] : GetState().useAbilitiesDict) {
        if (tier <= level) all.insert(all.end(), unlocked.begin(), unlocked.end());
    }
    return all;
}

/// Whether the balances meet each part of the price in turn. The sums may be met while a part is not: a negative part
/// that comes later gives back what an earlier one would take beyond the balance. Nothing is paid before this holds,
/// so that a faulty price never takes a part and then fails.
bool CanPayInOrder(const Rows<TierCostData>& price) {
    std::map<ECurrencyType, std::int64_t> balances;
    for (const TierCostData* part : price) {
        const ECurrencyType type = part->CostType();
        auto [balance, isNew] = balances.try_emplace(type, 0);
        // The wallet is read once for each currency, and later parts are held against what
        // remains. With a balance of 10 and two parts of 6, the first leaves 4 and the second
        // fails.
        if (isNew) balance->second = CurrencyManager::GetCurrencyAmount(type);
        if (balance->second < part->cost_value) {
            LOG.Error("보유 자원보다 코스트가 더 비쌉니다. type : {0}, amount : {1}, cost : {2}", type, balance->second,
                      part->cost_value);
            return false;
        }
        balance->second -= part->cost_value;
    }
    return true;
}

// Passes on only what this tier itself unlocks, not what earlier ones did. The pointer is null
// when the tier has no entry, so listeners must expect that.
void AnnounceTier(int level) {
    GetState().onChangeTierLevelForUseAbilities.Raise(TierDataModel::GetUseAbilitiesIds(level));
}

}  // namespace

void TierUserData::Load() {
    _tierLevel = Engine::Json::Parse(FileSaveUtil::Load(FILE_NAME))[KEY_TIER_LEVEL].AsInt(FIRST_TIER);
}

void TierUserData::Save() const {
    FileSaveUtil::Save(FILE_NAME, Engine::Json().Set(KEY_TIER_LEVEL, _tierLevel).ToString());
}

Engine::Event<const TierDataModel::AbilityIds*>& TierDataModel::OnChangeTierLevelForUseAbilities() {
    return GetState().onChangeTierLevelForUseAbilities;
}

void TierDataModel::Init() {
    Init_Data(GetState());
    Init_CostData(GetState());
    Load();
}

void TierDataModel::Load() {
    TierUserData& saved = GetState().tierUserData;
    saved.Load();
    // A tier that the tables do not have would make the row lookups fail, so the player is put
    // back to the first tier.
    if (!ExistLevel(saved.TierLevel())) {
        LOG.Warning("저장된 티어({0})가 존재하지 않습니다.", saved.TierLevel());
        saved.SetTierLevel(TierUserData::FIRST_TIER);
    }
}

void TierDataModel::Save() {
    GetState().tierUserData.Save();
}

int TierDataModel::GetCurrTierLevel() {
    return GetState().tierUserData.TierLevel();
}

// The last tier is known by its cap of -1 in the table. An unknown tier has cap 0 and does not
// count as the last.
bool TierDataModel::IsMax() {
    return CapOf(GetCurrTierLevel()) == NONE;
}

const TierData* TierDataModel::GetData(int level) {
    if (ExistLevel(level)) return GetState().tierDataDict.at(level);
    LOG.Error("{0}에 해당하는 TierData가 없습니다.", level);
    return nullptr;
}

bool TierDataModel::ExistLevel(int level) {
    return GetState().tierDataDict.contains(level);
}

int TierDataModel::GetEquipmentIdByLevel(int level) {
    const TierData* row = GetData(level);
    return row ? row->equipment_id : EquipmentSaveData::NOTHING;
}

std::string TierDataModel::GetDescription(int level) {
    const TierData* row = GetData(level);
    return row ? row->description : "";
}

const TierDataModel::AbilityIds* TierDataModel::GetUseAbilitiesIds(int level) {
    return GetState().useAbilitiesDict.TryGet(level);
}

const Rows<TierCostData>* TierDataModel::GetCostDatas(int group) {
    const auto& groups = GetState().tierCostDataDict;
    if (const auto found = groups.find(group); found != groups.end()) return &found->second;
    LOG.Error("{0}에 해당하는 TierCostData List가 없습니다.", group);
    return nullptr;
}

const Rows<TierCostData>* TierDataModel::GetCostDatasByCurrLevel() {
    const TierData* row = GetData(GetCurrTierLevel());
    // Null for a tier without a price group as well as for a group that is missing;
    // CanLevelUpByCurrency and TryLevelUp take both to mean that there is nothing to pay.
    return row && row->tier_cost_data_group != NONE ? GetCostDatas(row->tier_cost_data_group) : nullptr;
}

// The last tier has no cap of its own, so the one before it applies. With caps 10, 20 and -1 for
// tiers 1 to 3, both tier 2 and tier 3 give 20.
int TierDataModel::GetMaxLevelPerAbilityByCurrLevel() {
    return CapOf(GetCurrTierLevel() - (IsMax() ? 1 : 0));
}

// Adds the caps from the tier that unlocks the ability up to, but not including, the tier whose
// cap applies now. Take caps 10, 20, 30 and -1 for tiers 1 to 4 and an ability unlocked in tier 2.
// At tier 3 the sum is 20. At tier 4 the end moves back to 3, so it is still 20, and with the cap
// of 30 the ability stops at level 50.
int TierDataModel::GetUpgradedLevel(EAbilityType type) {
    const int first = GetTierLevelByAbilityType(type);
    const int end = GetCurrTierLevel() - (IsMax() ? 1 : 0);
    int sum = 0;
    for (const auto& [tier, unlocked] : GetState().useAbilitiesDict) {
        if (tier >= first && tier < end) sum += CapOf(tier);
    }
    return std::max(sum, 0);
}

int TierDataModel::GetTotalMaxLevelByCurrLevel() {
    return GetMaxLevelPerAbilityByCurrLevel() * static_cast<int>(UnlockedBy(GetCurrTierLevel()).size());
}

// Each earlier tier counts its cap once for every ability unlocked by then. With caps 10 and 20,
// two abilities from tier 1 and one more from tier 2, a player at tier 3 gets 10 * 2 + 20 * 3 =
// 80.
int TierDataModel::GetUpgradedTotalLevel() {
    int sum = 0;
    for (const auto& [tier, unlocked] : GetState().useAbilitiesDict) {
        if (tier < GetCurrTierLevel()) sum += CapOf(tier) * static_cast<int>(UnlockedBy(tier).size());
    }
    return sum;
}

bool TierDataModel::IsEnableAbilityByCurrLevel(EAbilityType type) {
    // The ids in the tier table are compared with the numbers of EAbilityType, so the two have to
    // agree.
    return std::ranges::count(UnlockedBy(GetCurrTierLevel()), static_cast<int>(type)) > 0;
}

int TierDataModel::GetTierLevelByAbilityType(EAbilityType type) {
    for (const auto& [tier, unlocked] : GetState().useAbilitiesDict) {
        if (std::ranges::count(unlocked, static_cast<int>(type)) > 0) return tier;
    }
    return NONE;
}

bool TierDataModel::CanLevelUpByUpgradeCount() {
    return AbilityDataModel::GetLevelByCategory(EAbilityCategory::Special) >= GetTotalMaxLevelByCurrLevel();
}

bool TierDataModel::CanLevelUpByCurrency() {
    const auto* price = GetCostDatasByCurrLevel();
    if (!price) return true;
    // A price may name one currency twice.
    std::map<ECurrencyType, std::int64_t> totals;
    // Two parts of 6 in one currency need a balance of 12; testing them one by one against the
    // wallet would accept 6.
    for (const TierCostData* part : *price) totals[part->CostType()] += part->cost_value;
    return std::ranges::all_of(
        totals, [](const auto& total) { return CurrencyManager::GetCurrencyAmount(total.first) >= total.second; });
}

bool TierDataModel::CanLevelUp() {
    // Asking for the next tier first ends the check at the top of the table, before levels or
    // balances are looked at.
    return ExistLevel(GetCurrTierLevel() + 1) && CanLevelUpByUpgradeCount() && CanLevelUpByCurrency();
}

bool TierDataModel::TryLevelUp() {
    if (!CanLevelUp()) {
        LOG.Error("티어 레벨업을 할 수 없습니다.");
        return false;
    }
    // Read while the old tier is still set, since the row of a tier holds the price of leaving it.
    const auto* price = GetCostDatasByCurrLevel();
    if (price && !CanPayInOrder(*price)) {
        LOG.Error("티어 레벨업을 위한 자원 계산에 실패했습니다.");
        return false;
    }
    if (price) {
        for (const TierCostData* part : *price) CurrencyManager::AddCurrencyAmount(part->CostType(), -part->cost_value);
    }
    const int level = GetCurrTierLevel() + 1;
    // Stored before the announcement, so that listeners who ask for the current tier get the new
    // one.
    GetState().tierUserData.SetTierLevel(level);
    AnnounceTier(level);
    EquipmentManager::Equip(GetEquipmentIdByLevel(level));
    return true;
}

// Sets a tier without price or conditions, and rebuilds the levels of the unlockable abilities as
// if each earlier tier had been used up.
void TierDataModel::DEV_TierUpForced(int level, const StatReceiver& changedCallback) {
    const TierData* row = GetData(level);
    // Leaves before anything is changed when the tier is unknown.
    if (!row) return;
    GetState().tierUserData.SetTierLevel(level);
    EquipmentManager::Equip(row->equipment_id);

    for (const auto& [first, unlocked] : GetState().useAbilitiesDict) {
        for (const int id : unlocked) {
            const auto type = static_cast<EAbilityType>(id);
            AbilityDataModel::DEV_SetLevel(type, 0);
            // Starts from the 0 set above. Going to tier 3 with caps 10 and 20, an ability from
            // tier 1 ends at 30, one from tier 2 at 20, and one from tier 3 stays at 0.
            for (int tier = first; tier < level; ++tier) AbilityDataModel::DEV_AddLevel(type, CapOf(tier));
            if (const AbilityData* ability = AbilityData::GetData(type)) {
                // Abilities put back to 0 are reported too, so the receiver also hears of levels
                // that went down.
                AbilityDataModel::ApplyStat(*ability, changedCallback, false);
            }
        }
    }
    // Comes after the loop, so listeners find the rebuilt levels in place.
    AnnounceTier(level);
}

}  // namespace Tarnwick
