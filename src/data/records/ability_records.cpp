/*
 * Indexes the ability tables so that game code can reach a row by type, by group and level, or by
 * id. Each record's `ParseJson` turns its raw columns into typed values, then stores its own
 * address in the shared `AbilityLookups`; the static getters only read from there. Getters
 * therefore find nothing until the rows have been parsed, and the records must stay at the same
 * address for as long as the lookups are used.
 */
#include "data/records/ability_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Resources;
using namespace Quillane::Lookup;

namespace {

constexpr Quillane::LogClassPrinter ABILITY_LOG("AbilityData", "235106");
constexpr Quillane::LogClassPrinter COST_LOG("AbilityCostData", "458123");
constexpr Quillane::LogClassPrinter VALUE_LOG("AbilityValueData", "DEF714");

// Two layouts serve each need: ordered maps where callers walk the rows, hashed ones where they
// only search by key. Costs nest as group, level, then currency, since one level can cost several
// currencies at once.
struct AbilityLookups {
    Engine::OrderedMap<EAbilityCategory, AbilityData::ByType> byCategory;
    std::unordered_map<EAbilityCategory, std::vector<EAbilityType>> typesByCategory;
    std::unordered_map<int, std::unordered_map<int, AbilityCostData::ByCurrency>> costsByGroup;
    std::unordered_map<int, const AbilityValueData*> valuesById;
    std::unordered_map<int, AbilityValueData::ByLevel> valuesByGroup;
};

}  // namespace

const AbilityData* AbilityData::GetData(EAbilityCategory category, EAbilityType type) {
    return FindRow(GetDataDict(category), type);
}

// Searches category by category, so it costs more than the overload that is given the category.
const AbilityData* AbilityData::GetData(EAbilityType type) {
    for (const auto& [category, byType] : Global<AbilityLookups>().byCategory) {
        if (const AbilityData* ability = FindRow(byType, type)) return ability;
    }
    return nullptr;
}

const AbilityData::ByType* AbilityData::GetDataDict(EAbilityCategory category) {
    return Find(Global<AbilityLookups>().byCategory, category);
}

const std::vector<EAbilityType>* AbilityData::GetTypeList(EAbilityCategory category) {
    return Find(Global<AbilityLookups>().typesByCategory, category);
}

// The type, category and thumbnail checks each return early, so a row that fails one of them is
// logged and never reaches the lookups.
void AbilityData::ParseJson() {
    const auto log = ABILITY_LOG.GetFuncPrinter("ParseJson");
    const auto reportUndefined = [&](int value, std::string_view enumName) {
        log.Error("ID({0}), ({1})은 {2}에 정의되지 않은 값입니다. 시트를 확인해주세요.", id, value, enumName);
    };

    _abilityType = static_cast<EAbilityType>(ability_type);
    if (!Engine::IsDefined(_abilityType)) return reportUndefined(ability_type, "EAbilityType");
    _categoryType = static_cast<EAbilityCategory>(ability_category);
    if (!Engine::IsDefined(_categoryType)) return reportUndefined(ability_category, "EAbilityCategory");
    _thumbnail = Resources::Load<Engine::Sprite>(thumbnail_path);
    if (!_thumbnail) {
        return log.Error(
            "ID({0}), thumbnail_path({1})는 유효하지 않은 경로입니다. 시트나 프로젝트 내 폴더를 확인해주세요.", id,
            thumbnail_path);
    }
    _unitType = static_cast<EStatUnit>(value_unit_type);
    // There is no return here: an undefined unit is reported, but the row is still indexed.
    if (!Engine::IsDefined(_unitType)) reportUndefined(value_unit_type, "EStatUnit");

    auto& lookups = Global<AbilityLookups>();
    // Uniqueness is per category, so the same type may appear once in each. On a repeat the first
    // row stays.
    if (!lookups.byCategory[_categoryType].try_emplace(_abilityType, this).second) {
        return log.Error("AbilityData시트에 ability_type({0})이 중복된 데이터들이 존재합니다.", ability_type);
    }
    // Reached only after a successful insert, which keeps this list and `byCategory` holding the
    // same types in the same order.
    lookups.typesByCategory[_categoryType].push_back(_abilityType);
}

const AbilityCostData* AbilityCostData::GetData(int group, int level, ECurrencyType currencyType) {
    return FindRow(GetDataDict(group, level), currencyType);
}

const AbilityCostData::ByCurrency* AbilityCostData::GetDataDict(int group, int level) {
    // The inner search may give null, which is passed straight to the outer one, so an unknown
    // group and an unknown level end alike.
    return Find(Find(Global<AbilityLookups>().costsByGroup, group), level);
}

void AbilityCostData::ParseJson() {
    _currencyType = static_cast<ECurrencyType>(currency_type);
    if (!Engine::IsDefined(_currencyType)) {
        COST_LOG.Error("({0})은 ECurrencyType에 정의되지 않았습니다.", currency_type);
    } else if (!Global<AbilityLookups>().costsByGroup[group][level].try_emplace(_currencyType, this).second) {
        COST_LOG.Error(
            "Group({0}) 데이터들중, Level({1})인 데이터들중에서, currency_type({2})이 동일한 데이터가 존재합니다. "
            "시트를 확인해주세요.",
            group, level, currency_type);
    }
}

const AbilityValueData* AbilityValueData::GetData(int id) {
    return FindRow(Global<AbilityLookups>().valuesById, id);
}

const AbilityValueData* AbilityValueData::GetData(int group, int level) {
    return FindRow(GetDataGroup(group), level);
}

const AbilityValueData::ByLevel* AbilityValueData::GetDataGroup(int group) {
    return Find(Global<AbilityLookups>().valuesByGroup, group);
}

void AbilityValueData::ParseJson() {
    auto& lookups = Global<AbilityLookups>();
    // The outcome is not tested, so the check on group and level below runs independently of the
    // one on the id.
    AddUnique(lookups.valuesById, id, this, "id");
    if (!lookups.valuesByGroup[group].try_emplace(level, this).second) {
        VALUE_LOG.Error("group({0})에 level({1})값이 동일한 데이터가 존재합니다.", group, level);
    }
}

}  // namespace Tarnwick
