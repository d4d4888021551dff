#pragma once

#include <string>
#include <vector>

#include "data/kinds/ability_type.h"
#include "data/kinds/currency_type.h"
#include "data/kinds/stat_type.h"
#include "data/statics/data.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// A stat that the player buys level by level.
class AbilityData final : public Quillane::Data {
public:
    using ByType = Engine::OrderedMap<EAbilityType, const AbilityData*>;

    int ability_category = 0;
    int ability_cost_group = 0;
    int ability_type = 0;
    int ability_value_group = 0;
    std::string description;
    int max_level = 0;
    std::string thumbnail_path;
    std::string title;
    int value_unit_type = 0;

    static const AbilityData* GetData(EAbilityCategory category, EAbilityType type);
    /// From the first category that has the type.
    static const AbilityData* GetData(EAbilityType type);
    /// These keep the table's order, and are null for a category without rows.
    static const ByType* GetDataDict(EAbilityCategory category);
    static const std::vector<EAbilityType>* GetTypeList(EAbilityCategory category);

    EAbilityType AbilityType() const { return _abilityType; }
    EAbilityCategory Category() const { return _categoryType; }
    EStatUnit UnitType() const { return _unitType; }
    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return _thumbnail; }

    void ParseJson() override;

    TABLE_COLUMNS(AbilityData, ability_category, ability_cost_group, ability_type, ability_value_group, description,
                  max_level, thumbnail_path, title, value_unit_type)

private:
    EAbilityType _abilityType = EAbilityType::Unknown;
    EAbilityCategory _categoryType = EAbilityCategory::Unknown;
    EStatUnit _unitType = EStatUnit::Unknown;
    Engine::Asset<Engine::Sprite> _thumbnail;
};

/// The price, in one currency, of leaving an ability level.
class AbilityCostData final : public Quillane::Data {
public:
    using ByCurrency = Engine::OrderedMap<ECurrencyType, const AbilityCostData*>;

    int cost = 0;
    int currency_type = 0;
    int group = 0;
    int level = 0;

    static const AbilityCostData* GetData(int group, int level, ECurrencyType currencyType);
    /// The whole price in the table's order; null when the level has none.
    static const ByCurrency* GetDataDict(int group, int level);

    ECurrencyType CurrencyType() const { return _currencyType; }
    /// -1, 0 or 1, by level.
    int CompareTo(const AbilityCostData& other) const { return (level > other.level) - (level < other.level); }

    void ParseJson() override;

    TABLE_COLUMNS(AbilityCostData, cost, currency_type, group, level)

private:
    ECurrencyType _currencyType = ECurrencyType::Unknown;
};

/// What an ability adds at one of its levels.
class AbilityValueData final : public Quillane::Data {
public:
    using ByLevel = Engine::OrderedMap<int, const AbilityValueData*>;

    int group = 0;
    int level = 0;
    float value = 0.0f;  ///< A percentage is a fraction.

    static const AbilityValueData* GetData(int id);
    static const AbilityValueData* GetData(int group, int level);
    static const ByLevel* GetDataGroup(int group);

    /// -1, 0 or 1, by level.
    int CompareTo(const AbilityValueData& other) const { return (level > other.level) - (level < other.level); }

    void ParseJson() override;

    TABLE_COLUMNS(AbilityValueData, group, level, value)
};

}  // namespace Tarnwick
