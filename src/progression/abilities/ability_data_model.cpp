/*
 * Joins the saved level of each ability with the table rows for that level to answer what the
 * ability is worth, what it costs and whether it can go higher. The levels live in one global
 * AbilityUserData that Init creates, so Init has to run before the rest gives useful answers.
 * Value rows are found by value group and level, prices by cost group and level. LevelUp changes a
 * level, lets its caller react, and saves last.
 */
#include "progression/abilities/ability_data_model.h"

#include <algorithm>
#include <optional>
#include <span>

#include "characters/stats/stat_helpers.h"
#include "data/records/ability_records.h"
#include "engine/core/global.h"
#include "foundation/logging/log_printer.h"
#include "progression/abilities/ability_user_data.h"
#include "progression/abilities/tier_data_model.h"
#include "session/economy/currency_manager.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("AbilityDataModel", "32a852");
constexpr float MISSING_VALUE = -1.0f;

// Stays empty until Init fills it, which is how an initialised model is told from one that is not.
struct State {
    std::optional<AbilityUserData> abilityUserData;
};

/// Null, with an error, before `Init`.
AbilityUserData* UserLevels() {
    auto& data = Engine::Global<State>().abilityUserData;
    if (!data) LOG.Error("_abilityUserData가 null입니다.");
    return data ? &*data : nullptr;
}

// An unknown category gives an empty span, over which a sum is 0, any_of is false and all_of is
// true.
std::span<const EAbilityType> TypesOf(EAbilityCategory category) {
    const auto* types = AbilityData::GetTypeList(category);
    return types ? std::span(*types) : std::span<const EAbilityType>();
}

// The callers do not test for -1. They pass it on to the value lookup and depend on that finding
// no row.
int ValueGroupOf(EAbilityCategory category, EAbilityType type) {
    const AbilityData* ability = AbilityData::GetData(category, type);
    return ability ? ability->ability_value_group : -1;
}

// The price of going up is kept under the level that is left: at level 3 the row for level 3 holds
// what level 4 costs. Null means that the ability or its price row is missing.
const AbilityCostData::ByCurrency* NextPrice(EAbilityCategory category, EAbilityType type) {
    const AbilityData* ability = AbilityData::GetData(category, type);
    if (!ability) return nullptr;
    return AbilityCostData::GetDataDict(ability->ability_cost_group, AbilityDataModel::GetLevel(category, type));
}

bool IsCovered(const AbilityCostData::ByCurrency::value_type& part) {
    return CurrencyManager::GetCurrencyAmount(part.first) >= part.second->cost;
}

}  // namespace

void AbilityDataModel::Init() {
    auto& data = Engine::Global<State>().abilityUserData;
    if (data) {
        LOG.Log("이미 초기화를 완료했습니다.");
        return;
    }
    // Has to come before TryLoad, which reaches the levels through UserLevels and gets null while
    // the optional is empty. The result of the load is not needed: without saved files the map
    // stays empty and each level reads as 0.
    data.emplace();
    TryLoad();
    LOG.Log("초기화 완료");
}

bool AbilityDataModel::TryLoad() {
    AbilityUserData* levels = UserLevels();
    return levels && levels->TryLoad();
}

void AbilityDataModel::Save() {
    if (const AbilityUserData* levels = UserLevels()) levels->Save();
}

// The category plays no part, because levels are kept by type alone.
int AbilityDataModel::GetLevel(EAbilityCategory, EAbilityType type) {
    AbilityUserData* levels = UserLevels();
    return levels ? levels->GetLevel(type) : -1;
}

int AbilityDataModel::GetLevelByCategory(EAbilityCategory category) {
    int sum = 0;
    for (const EAbilityType type : TypesOf(category)) sum += GetLevel(category, type);
    return sum;
}

float AbilityDataModel::GetValue(EAbilityCategory category, EAbilityType type) {
    const int group = ValueGroupOf(category, type);
    const int level = GetLevel(category, type);
    if (const auto* row = AbilityValueData::GetData(group, level)) return row->value;
    LOG.Error(
        "AbilityValueData 시트상에서, 그룹({0})중 Level이 ({1})인 데이터가 존재하지 않습니다. "
        "(Category({2}, {3}), Type({4}, {5}))",
        group, level, category, static_cast<int>(category), type, static_cast<int>(type));
    return MISSING_VALUE;
}

// At the highest level in the table there is no row above, so this logs an error and returns -1.
float AbilityDataModel::GetNextValue(EAbilityCategory category, EAbilityType type) {
    const int group = ValueGroupOf(category, type);
    const int level = GetLevel(category, type) + 1;
    if (const auto* row = AbilityValueData::GetData(group, level)) return row->value;
    LOG.Error(
        "Group({0}), Level({1}) 인 데이터가 AbilityValueData시트에 존재하지 않습니다. "
        "// Category({2}, {3}), Type({4}, {5})",
        group, level, category, static_cast<int>(category), type, static_cast<int>(type));
    return MISSING_VALUE;
}

// Gives 0 both when the price has no part in this currency and when there is no price at all, so 0
// alone does not mean free.
int AbilityDataModel::GetCost(EAbilityCategory category, EAbilityType type, ECurrencyType currency) {
    const auto* price = NextPrice(category, type);
    const auto* part = price ? price->TryGet(currency) : nullptr;
    return part ? (*part)->cost : 0;
}

bool AbilityDataModel::CanPurchase(EAbilityCategory category, EAbilityType type) {
    const auto* price = NextPrice(category, type);
    if (!price) {
        LOG.Log("가격 데이터가 존재하지 않습니다. 구매 불가능합니다. // Category({0}), Type({1}), Level({2})", category,
                type, GetLevel(category, type));
    }
    return price && std::ranges::all_of(*price, IsCovered);
}

// Stricter than CanPurchase about parts that cost nothing. With a price of 0 in one currency and
// 10 in another, and 50 of the latter in the wallet, CanPurchase is true but the ability does not
// count here. A missing price is passed over without a log entry.
bool AbilityDataModel::CanPurchaseByCategory(EAbilityCategory category) {
    return std::ranges::any_of(TypesOf(category), [category](EAbilityType type) {
        const auto* price = NextPrice(category, type);
        return price &&
               std::ranges::all_of(*price, [](const auto& part) { return part.second->cost > 0 && IsCovered(part); });
    });
}

bool AbilityDataModel::IsMax(EAbilityCategory category, EAbilityType type) {
    const AbilityData* ability = AbilityData::GetData(category, type);
    if (!ability) return false;
    const int level = GetLevel(category, type);
    if (level >= ability->max_level) return true;
    // A level counts across tiers, so what earlier tiers allowed is taken off before comparing
    // with the present cap. At level 25, with 20 from earlier tiers and a cap of 5, 25 - 20 >= 5
    // holds and the ability is at its maximum, even if max_level is 100.
    return category == EAbilityCategory::Special &&
           level - TierDataModel::GetUpgradedLevel(type) >= TierDataModel::GetMaxLevelPerAbilityByCurrLevel();
}

bool AbilityDataModel::IsMaxByCategory(EAbilityCategory category) {
    return std::ranges::all_of(TypesOf(category), [category](EAbilityType type) { return IsMax(category, type); });
}

// Calls `done` exactly once on each path and before returning, so a caller may capture its locals
// by reference.
void AbilityDataModel::LevelUp(EAbilityCategory category, EAbilityType type, const std::function<void(bool)>& done) {
    const AbilityData* ability = AbilityData::GetData(category, type);
    AbilityUserData* levels = UserLevels();
    if (!ability || !levels) return done(false);

    const int level = levels->GetLevel(type);
    if (level >= ability->max_level) {
        LOG.Warning("최대 레벨에서 레벨 업을 시도하고 있습니다.");
        return done(false);
    }
    levels->SetLevel(type, level + 1);
    // Runs after the level is set, so a callback that reads GetLevel or calls ApplyStat already
    // gets the raised level.
    done(true);
    Save();
}

void AbilityDataModel::ApplyStat(const AbilityData& ability, const StatReceiver& receiver, bool isShow) {
    const int level = GetLevel(ability.Category(), ability.AbilityType());
    const auto* row = AbilityValueData::GetData(ability.ability_value_group, level);
    if (!row) {
        LOG.Error("{0}의 Level({1}) 값이 존재하지 않습니다.", ability.AbilityType(), level);
    } else if (receiver) {
        // Hands over the whole value at this level, not the gain since the last one. The hash
        // depends only on the ability's id within its category, so repeated calls for one ability
        // arrive under the same key.
        receiver(StatConvertHelper::ConvertAbilityType(ability.AbilityType()), ability.UnitType(),
                 StatHashHelper::GetHash(EBuffCategory::Ability, ability.id), row->value, isShow);
    }
}

// Changes only an ability that is already among the levels. The new level is neither limited to
// max_level nor saved here.
void AbilityDataModel::DEV_SetLevel(EAbilityType type, int level) {
    AbilityUserData* levels = UserLevels();
    if (levels && levels->Contains(type)) {
        levels->SetLevel(type, level);
    } else {
        LOG.Warning("{0}이 추가되어 있지 않습니다.", type);
    }
}

void AbilityDataModel::DEV_AddLevel(EAbilityType type, int added) {
    AbilityUserData* levels = UserLevels();
    // Contains is asked first because GetLevel would add the type. For an absent type the 0 is
    // never stored, as DEV_SetLevel then only logs its warning.
    DEV_SetLevel(type, levels && levels->Contains(type) ? levels->GetLevel(type) + added : 0);
}

}  // namespace Tarnwick
