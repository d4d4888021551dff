/*
 * Changes the hit points of a plain record. Sums saturate at the limits of `int` instead of
 * wrapping, and gains are capped while losses have no floor.
 */
#include "characters/character_stat_data.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using namespace Engine;

void CharacterStatData::Cal_HP_ByDamage(int damage) {
    // May go below zero: 10 points less 25 give -15, which `IsDie` treats like 0.
    _hp = Math::SaturatingAdd(_hp, -std::abs(damage));
}

void CharacterStatData::Cal_HP_ByRecovery(int recovery) {
    _hp = std::min(Math::SaturatingAdd(_hp, std::abs(recovery)), MaxHP());
}

void CharacterStatData::RestoreHP(int value) {
    // Unlike recovery this keeps the sign, so a negative value lowers the hit points.
    _hp = std::min(Math::SaturatingAdd(_hp, value), _maxHp);
}

void CharacterStatData::SetAttackSpeed(float value) {
    _attackSpeed = value;
    Log::Info(Text::ToString(value));
}

}  // namespace Tarnwick
