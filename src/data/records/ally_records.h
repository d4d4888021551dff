/*
 * Declares four kinds of table row for allies: the ally itself, its damage at a level, its place
 * in the team and the cost of an upgrade. Public fields hold the columns as plain numbers and
 * text, while private members hold typed forms of some of them, read through getters that mean
 * something only once the row has been parsed. Callers reach rows through static lookups that give
 * out pointers to const rows, so one row is shared by whoever asks for it. Test a returned pointer
 * for null before using it.
 */
#pragma once

#include <string>
#include <vector>

#include "data/kinds/ally_rarity_type.h"
#include "data/kinds/attack_particle_type.h"
#include "data/kinds/currency_type.h"
#include "data/statics/data.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"

namespace Engine {
// Forward declarations are enough, since these types are only named here through pointers, Ref and
// Asset.
class SceneObject;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// One kind of ally. A row whose model, thumbnail, rarity or particle is invalid stays out of the lookups.
class AllyData final : public Quillane::Data {
public:
    int attack_damage_group = 0;
    float attack_distance = 0.0f;
    int attack_particle_type = 0;
    int bonus_reward_price = 0;
    std::string cooltime_list;  ///< Seconds for each skill, separated by commas.
    std::string description;
    std::string model_path;
    float move_speed = 0.0f;
    std::string name;
    int rarity = 0;
    std::string skill_list;  ///< `SkillData` ids, separated by commas.
    std::string thumbnail_path;
    int upgrade_group = 0;

    static const AllyData* TryGetData(int id);
    static const Quillane::Rows<AllyData>* TryGetDataListByRarity(EAllyRarityType rarityType);
    /// Every accepted row; null when there is none.
    static const Quillane::Rows<AllyData>* GetDataList();

    // This and SkillList() refer to vectors inside the row, so copy them if they must outlive it.
    const std::vector<float>& CoolTimeList() const { return _coolTimeList; }
    const std::vector<int>& SkillList() const { return _skillList; }
    Engine::SceneObject* ModelPrefab() const { return _modelPrefab; }
    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return _thumbnail; }
    EAllyRarityType RarityType() const { return _rarityType; }
    EAttackParticleType AttackParticleType() const { return _attackParticleType; }

    void ParseJson() override;

    // Names the public columns only; the underscored members are derived from them and stay out.
    TABLE_COLUMNS(AllyData, attack_damage_group, attack_distance, attack_particle_type, bonus_reward_price,
                  cooltime_list, description, model_path, move_speed, name, rarity, skill_list, thumbnail_path,
                  upgrade_group)

private:
    std::vector<float> _coolTimeList;
    std::vector<int> _skillList;
    Engine::Ref<Engine::SceneObject> _modelPrefab;
    Engine::Asset<Engine::Sprite> _thumbnail;
    // Starts as Unknown, so a row that has not been parsed cannot pass for one of a real rarity.
    EAllyRarityType _rarityType = EAllyRarityType::Unknown;
    EAttackParticleType _attackParticleType = EAttackParticleType::Unknown;
};

/// An ally's damage at one of its levels.
class AllyAttackDamageData final : public Quillane::Data {
public:
    using ByLevel = Engine::OrderedMap<int, const AllyAttackDamageData*>;

    float attack_damage = 0.0f;
    int group = 0;
    int level = 0;

    static const AllyAttackDamageData* TryGetData(int id);
    // Goes by the pair of group and level, whereas the overload with one argument goes by row id.
    static const AllyAttackDamageData* TryGetData(int group, int level);
    static const ByLevel* TryGetDataList(int group);

    void ParseJson() override;

    TABLE_COLUMNS(AllyAttackDamageData, attack_damage, group, level)
};

/// A place in the team and its price.
class AllySlotData final : public Quillane::Data {
public:
    int order = 0;  ///< From 1.
    int price = 0;
    int price_type = 0;

    static const AllySlotData* TryGetData(int id);
    static const AllySlotData* TryGetDataByOrder(int order);
    // Gives the same answer as TryGetDataByOrder, null included, with no check or message of its
    // own.
    static const AllySlotData* GetDataByOrder(int order) { return TryGetDataByOrder(order); }
    // Returned by value: the caller may reorder the list, but its entries still point at the
    // shared rows.
    static Quillane::Rows<AllySlotData> GetDataListByOrder();

    ECurrencyType PriceType() const { return _priceType; }

    void ParseJson() override;

    TABLE_COLUMNS(AllySlotData, order, price, price_type)

private:
    ECurrencyType _priceType = ECurrencyType::Unknown;
};

/// What an ally needs in order to leave a level.
class AllyUpgradeData final : public Quillane::Data {
public:
    using ByLevel = Engine::OrderedMap<int, const AllyUpgradeData*>;

    int exp = 0;
    int group = 0;
    // The level being left: the row for level 3 holds what it takes to go from 3 to 4.
    int level = 0;
    int price = 0;
    int price_type = 0;

    static const AllyUpgradeData* TryGetData(int id);
    static const AllyUpgradeData* TryGetData(int group, int level);
    static const ByLevel* TryGetDataList(int group);

    ECurrencyType PriceType() const { return _priceType; }

    void ParseJson() override;

    TABLE_COLUMNS(AllyUpgradeData, exp, group, level, price, price_type)

private:
    ECurrencyType _priceType = ECurrencyType::Unknown;
};

}  // namespace Tarnwick
