#pragma once

#include "data/kinds/attack_particle_type.h"

namespace Tarnwick {

/// The pooled effects. The name is part of the pool's resource path.
enum class EEffectType : int {
    Unknown = -1,
    NormalAttack = 0,
    UncommonPowerAttack = 1,
    ChargeAttack = 2,
    Scratch = 3,
    Bite = 4,
    Buff = 5,
    IceWave = 6,
    FireBreath = 7,
    IceAttack = 8,
    FireAttack = 9,
    GoldAttack = 10,
    FireDamage = 11,
};
ENGINE_ENUM(EEffectType, Unknown, NormalAttack, UncommonPowerAttack, ChargeAttack, Scratch, Bite, Buff, IceWave,
            FireBreath, IceAttack, FireAttack, GoldAttack, FireDamage)

namespace EffectPoolTypeExtension {

/// The effect that shows an ally's hit.
constexpr EEffectType ConvertEffectType(EAttackParticleType type) {
    switch (type) {
        case EAttackParticleType::Blood: return EEffectType::NormalAttack;
        case EAttackParticleType::Gold: return EEffectType::GoldAttack;
        case EAttackParticleType::Ice: return EEffectType::IceAttack;
        case EAttackParticleType::Fire: return EEffectType::FireAttack;
        default: return EEffectType::Unknown;
    }
}

}  // namespace EffectPoolTypeExtension

}  // namespace Tarnwick
