#pragma once

#include "characters/character_stat_data.h"

namespace Tarnwick {

/// The player's record. Only its hit points ever change: the numbers that grow are in the layered stats.
class PlayerStatData final : public CharacterStatData {
public:
    bool IsAttackable() const override { return true; }
    int MaxHP() const override { return _maxHp; }
    int Damage() const override { return _damage_Player; }
    float Range() const override { return _range; }
    float MoveSpeed() const override { return _moveSpeed; }
    float Radius() const override { return _radius; }

private:
    int _damage_Player = 1;
};

}  // namespace Tarnwick
