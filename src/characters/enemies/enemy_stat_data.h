#pragma once

#include <string>
#include <vector>

#include "characters/character_stat_data.h"
#include "characters/enemy_ai/enemy_stat.h"
#include "data/records/enemy_records.h"

namespace Tarnwick {

/// An enemy's hit points, and the rest of its numbers as its `EnemyUnitData` row gives them.
class EnemyStatData final : public CharacterStatData, public IEnemyStat {
public:
    /// False, with an error, for a kind without a row; nothing else may be asked of it then.
    bool TryInit(EEnemyType type);

    int ID() const { return _rawData->id; }
    const std::string& Name() const { return _rawData->name; }
    EEnemyRarityType Rarity() const { return static_cast<EEnemyRarityType>(_rawData->rarity); }
    int Exp() const { return _rawData->exp; }
    /// Whether its respawn wait runs on while the game is closed.
    bool IsOfflineRegen() const { return _rawData->is_offline_regen; }
    /// Left alone, it regains `HpRegenRatio` of its hit points every `HpRegenSec` seconds.
    float HpRegenSec() const { return _rawData->hp_regen_sec; }
    float HpRegenRatio() const { return _rawData->hp_regen_ratio; }
    /// Empty if the row names no drop group.
    const std::vector<DropItemInfo>& DropItemList();

    int MaxHP() const override { return _rawData->hp; }
    float Damage_Min() const override { return _rawData->min_damage; }
    float Damage_Max() const override { return _rawData->max_damage; }
    /// A new draw each time.
    int Damage() const override;
    float Range() const override { return _rawData->range; }
    float MoveSpeed() const override { return _rawData->move_speed; }
    float Radius() const override { return _rawData->radius; }
    float AttackSpeed() const override { return CharacterStatData::AttackSpeed(); }
    float AttackDelay() const override { return _rawData->attack_delay; }
    float GenDelay() const override { return _rawData->gen_delay_sec; }
    float DetectRange() const override { return _rawData->detect_range; }
    bool IsDamaged() const override { return HP() < MaxHP(); }
    bool IsShowDelayTime() const override { return _rawData->show_delay_time; }
    void RestoreHP() override { CharacterStatData::RestoreHP(); }
    void EmptyHP() override { _hp = 0; }

private:
    const EnemyUnitData* _rawData = nullptr;
    const std::vector<DropItemInfo>* _dropItemList = nullptr;
};

}  // namespace Tarnwick
