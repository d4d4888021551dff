#pragma once

#include <string>
#include <vector>

#include "data/kinds/drop_item_info.h"
#include "data/kinds/enemy_type.h"
#include "data/statics/data.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// The numbers of one kind of enemy.
class EnemyUnitData final : public Quillane::Data {
public:
    int ai_state_group = 0;
    float attack_delay = 0.0f;
    float detect_range = 0.0f;
    int drop_item_key = 0;  ///< A group of `EnemyDropItemData`.
    int exp = 0;
    float gen_delay_sec = 0.0f;  ///< Seconds from death to respawn.
    int hp = 0;
    float hp_regen_ratio = 0.0f;
    float hp_regen_sec = 0.0f;
    bool is_attackable = false;
    bool is_escapable = false;
    bool is_offline_regen = false;
    float max_damage = 0.0f;
    int max_drop_resource_count = 0;
    float min_damage = 0.0f;
    int min_drop_resource_count = 0;
    int model_type = 0;  ///< The number of its `EEnemyType`.
    float move_speed = 0.0f;
    std::string name;
    float radius = 0.0f;
    float range = 0.0f;
    int rarity = 0;
    bool show_delay_time = false;
    int special_drop_resource_count = 0;
    int special_drop_resource_type = 0;
    std::string thumbnail_path;

    /// Null, with an error, when there is no such row.
    static const EnemyUnitData* GetData(int id);
    static const EnemyUnitData* GetDataByModelType(int modelType);
    static const EnemyUnitData* GetDataByEnemyType(EEnemyType type);

    /// The damage bounds rounded down; -1 when they are reversed.
    int MinDmg() const { return _minDmg; }
    int MaxDmg() const { return _maxDmg; }
    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return _thumbnail; }
    /// A random count within the row's bounds, both included.
    int GetDropResourceCount() const;

    void ParseJson() override;

    TABLE_COLUMNS(EnemyUnitData, ai_state_group, attack_delay, detect_range, drop_item_key, exp, gen_delay_sec, hp,
                  hp_regen_ratio, hp_regen_sec, is_attackable, is_escapable, is_offline_regen, max_damage,
                  max_drop_resource_count, min_damage, min_drop_resource_count, model_type, move_speed, name, radius,
                  range, rarity, show_delay_time, special_drop_resource_count, special_drop_resource_type,
                  thumbnail_path)

private:
    int _minDmg = -1;
    int _maxDmg = -1;
    Engine::Asset<Engine::Sprite> _thumbnail;
};

/// One currency of an enemy's loot, and the pieces that it comes in.
class EnemyDropItemData final : public Quillane::Data {
public:
    int amount_l = 0;
    int amount_m = 0;
    int amount_s = 0;
    int group = 0;
    int item_type = 0;
    int total_item_value = 0;

    static const std::vector<DropItemInfo>* GetDropItemListByGroup(int group);

    void ParseJson() override;

    TABLE_COLUMNS(EnemyDropItemData, amount_l, amount_m, amount_s, group, item_type, total_item_value)
};

}  // namespace Tarnwick
