#pragma once

#include "characters/character_stat_data.h"
#include "characters/stats/stat_info.h"

namespace Tarnwick {

/// An ally's record, whose range and speed follow the player's.
class AllyUnitStatData final : public CharacterStatData {
public:
    bool IsAttackable() const override { return true; }
    int MaxHP() const override { return _maxHp; }
    float Range() const override;
    float MoveSpeed() const override;
    float Radius() const override { return _radius; }
    float AttackSpeed() const override { return _attackSpeed_Ally; }
    /// Before the ally-wide buffs.
    float BaseAttackSpeed() const { return _attackSpeed; }

    /// Takes the ally-wide buffs into account anew.
    void Refresh();
    void RegistOnGetStat(StatReader reader) { _onGetStat.Add(std::move(reader)); }
    void UnregistOnGetStat(const StatReader& reader) { _onGetStat.Remove(reader); }

private:
    static constexpr float DEFAULT_ALLY_MOVE_SPEED_FACTOR = 1.5f;
    static constexpr float DEFAULT_SPEED = 8.0f;
    static constexpr float DEFAULT_RANGE = 5.0f;

    float _attackSpeed_Ally = 1.0f;
    Engine::Query<float, EStatType> _onGetStat;
};

}  // namespace Tarnwick
