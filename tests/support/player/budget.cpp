/*
 * Ranks what can be bought at the moment by price against keenness and shares a copy of the wallet
 * out along that ranking. GatherWishes collects the wishes that the game's state allows, Burden
 * makes their prices comparable, and the constructor goes through them once, lightest first, and
 * keeps those it could pay in _funded. The queries only read that list, so a Budget is a snapshot:
 * after a purchase or a gain, a new one has to be built.
 */
#include "support/player/budget.h"

#include "data/records/ability_records.h"
#include "data/records/ally_records.h"
#include "data/records/tier_records.h"
#include "data/statics/data_base.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_management_manager.h"
#include "progression/allies/ally_slot_inst.h"
#include "progression/talents/talent_manager.h"
#include "session/economy/currency_manager.h"
#include "support/player/open_quests.h"
#include "world/buildings/building_base.h"
#include "world/buildings/building_talent.h"
#include "world/buildings/purchase_place.h"
#include "world/tutorial/onboarding_manager.h"

namespace Testing {

using namespace Tarnwick;
using enum ECurrencyType;
using Wishes = std::vector<Wish>;

namespace {

/// For what a quest or the next stage of the game hangs on.
constexpr float MUST_HAVE = 30;

// Burden divides by this, so 100 meat for Attack_Count weighs 20, as much as 20 meat for a plain
// ability. An ability that is asked for skips the table.
float Keenness(EAbilityType type) {
    if (IsAskedFor(EGlobalEventType::Upgrade_SpecificAbility, static_cast<int>(type))) return MUST_HAVE;
    switch (type) {
        case EAbilityType::Attack_Count: return 5;
        case EAbilityType::Power: return 2;
        case EAbilityType::Attack_Speed: return 0.5f;
        default: return 1;
    }
}

void AddAbilities(Wishes& wishes, EAbilityCategory category) {
    const bool isSpecial = category == EAbilityCategory::Special;
    for (const EAbilityType type : *AbilityData::GetTypeList(category)) {
        if (isSpecial && !TierDataModel::IsEnableAbilityByCurrLevel(type)) continue;
        if (AbilityDataModel::IsMax(category, type)) continue;
        Wish wish{isSpecial ? EWare::SpecialAbility : EWare::Ability, static_cast<int>(type), {}, Keenness(type)};
        const int group = AbilityData::GetData(type)->ability_cost_group;
        for (const auto& [currency, row] :
             *AbilityCostData::GetDataDict(group, AbilityDataModel::GetLevel(category, type))) {
            wish.price[currency] = row->cost;
        }
        wishes.push_back(wish);
    }
}

void AddTier(Wishes& wishes) {
    if (TierDataModel::IsMax() || !TierDataModel::CanLevelUpByUpgradeCount()) return;
    Wish wish{EWare::Tier, 0, {}, MUST_HAVE};
    for (const TierCostData* row : *TierDataModel::GetCostDatasByCurrLevel()) {
        wish.price[row->CostType()] = row->cost_value;
    }
    wishes.push_back(wish);
}

void AddTalents(Wishes& wishes) {
    static const std::map<ETalentCost, ECurrencyType> CURRENCIES{
        {ETalentCost::Meat, Meat}, {ETalentCost::Amber, Amber}, {ETalentCost::Gem, Gem}};
    for (const ITalentInst* talent : TalentManager::Instance().GetInstList()) {
        // The contains test also guards the call of at below, which throws for a cost type that
        // the map lacks.
        if (talent->IsOpen() || !talent->IsAccessible() || !CURRENCIES.contains(talent->CostType())) continue;
        wishes.push_back({EWare::Talent, talent->ID(), {{CURRENCIES.at(talent->CostType()), talent->CostValue()}}, 2});
    }
}

void AddAllies(Wishes& wishes) {
    const auto team = Budget::BestTeam();
    for (const IAllyInst* ally : team) {
        if (ally->IsMaxLevel() || !ally->IsFillExp()) continue;
        wishes.push_back({EWare::AllyLevel, ally->ID(), {{ally->UpgradePriceType(), ally->UpgradePrice()}}, 3});
    }
    const IAllySlotInst* slot = AllyManagementManager::GetNearLockedSlot();
    // BestTeam is cut to the open slots, so the team is smaller than the collection just when an
    // ally is left without a place. With 3 open slots and 3 allies another slot would stay empty;
    // with 4 it is wished for.
    if (slot && AllyManagementManager::CountOfCollectedAlly() > std::ssize(team)) {
        wishes.push_back({EWare::AllySlot, slot->Order(), {{slot->UnlockPriceType(), slot->UnlockPrice()}}, 6});
    }
}

void AddBuildings(Wishes& wishes, const Surroundings& world) {
    for (const PurchasePlace* pad : world.pads) {
        if (!pad->GetObject().IsActiveInScene() || !pad->TakesItems()) continue;
        const int id = pad->GetObject().GetComponentInParent<BuildingBase>()->Id();
        wishes.push_back({EWare::Building, id, {{pad->CurrencyType(), pad->RemainingCost()}}, MUST_HAVE});
    }
}

/// The price in meat, at about the rate at which the currencies come in.
float Burden(const Wish& wish) {
    // A unit of any currency but meat counts as 20 meat: 100 meat and 5 amber make 200, which a
    // keenness of 2 turns into a burden of 100.
    constexpr float MEAT_PER_RARITY = 20;
    float sum = 0;
    for (const auto& [currency, amount] : wish.price) {
        sum += static_cast<float>(amount) * (currency == Meat ? 1 : MEAT_PER_RARITY);
    }
    return sum / wish.keenness;
}

Wishes GatherWishes(const Surroundings& world) {
    Wishes wishes;
    AddBuildings(wishes, world);
    if (OnboardingManager::IsPassCurrType(EOnboardingType::MainAbility_End)) {
        AddAbilities(wishes, EAbilityCategory::Normal);
    }
    if (OnboardingManager::IsPassCurrType(EOnboardingType::Ally_LevelUp)) AddAllies(wishes);
    if (OnboardingManager::IsPassCurrType(EOnboardingType::MainQuest_Done)) {
        AddAbilities(wishes, EAbilityCategory::Special);
        AddTier(wishes);
    }
    const auto isShrine = [](const BuildingBase* site) {
        return site->IsBuilt() && dynamic_cast<const Building_Talent*>(site);
    };
    // One question for all the shrines, as a call for each would add the same talents again and
    // could fund them twice.
    if (std::ranges::any_of(world.sites, isShrine)) AddTalents(wishes);
    return wishes;
}

}  // namespace

Budget::Budget(const Surroundings& world, std::optional<EWare> only) {
    std::multimap<float, Wish> byBurden;
    for (const Wish& wish : GatherWishes(world)) {
        if (!only || wish.ware == only) byBurden.emplace(Burden(wish), wish);
    }

    std::map<ECurrencyType, int> left;
    for (const ECurrencyType currency : {Meat, Amber, Gem}) {
        left[currency] = CurrencyManager::GetCurrencyAmount(currency);
    }
    // A wish that cannot be paid still takes its share. With 100 meat and prices of 60, 80 and 30
    // in that order, the first is funded and leaves 40, the second is short and brings that to 0,
    // and the third goes without although 30 was at hand.
    for (const auto& [burden, wish] : byBurden) {
        const auto isShort = [&](const auto& part) { return left[part.first] < part.second; };
        if (std::ranges::none_of(wish.price, isShort)) _funded.push_back(wish);
        // Meat comes in fast enough to be saved for once the rarer part of a price is there.
        const bool isFarOff =
            std::ranges::any_of(wish.price, [&](const auto& part) { return part.first != Meat && isShort(part); });
        // For 50 meat and 10 gems with only 4 gems left, the gems go to 0 while the meat stays
        // free for later wishes. The clamp at 0 keeps a shortfall from turning into a debt.
        for (const auto& [currency, amount] : wish.price) {
            if (currency != Meat || !isFarOff) left[currency] = std::max(0, left[currency] - amount);
        }
    }
}

// _funded keeps the order of burden, so the first match is the best one.
std::optional<Wish> Budget::Next(EWare ware) const {
    const auto found = std::ranges::find(_funded, ware, &Wish::ware);
    return found != _funded.end() ? std::optional(*found) : std::nullopt;
}

int Budget::Count(EWare ware) const {
    return static_cast<int>(std::ranges::count(_funded, ware, &Wish::ware));
}

bool Budget::Covers(EWare ware, int id) const {
    return std::ranges::any_of(_funded, [&](const Wish& wish) { return wish.ware == ware && wish.id == id; });
}

std::vector<const IAllyInst*> Budget::BestTeam() {
    std::vector<const IAllyInst*> team;
    for (const int id : Quillane::DataBase::GetIds<AllyData>()) {
        if (const IAllyInst* ally = AllyManagementManager::GetAlly(id); ally->IsCollected()) team.push_back(ally);
    }
    // Equal damage is settled by the higher id, so the choice among equals does not vary between
    // calls.
    std::ranges::sort(team, std::greater(),
                      [](const IAllyInst* ally) { return std::pair(ally->AtkDmg(), ally->ID()); });
    const auto slots = std::ranges::count(AllyManagementManager::GetSlotList(), false, &IAllySlotInst::IsLocked);
    // Cut only, as resizing upwards would pad the team with null pointers.
    if (std::ssize(team) > slots) team.resize(slots);
    return team;
}

}  // namespace Testing
