#pragma once

#include <functional>

#include "engine/core/enum.h"

namespace Tarnwick {

/// Whether a hit is critical.
enum class EAttackType : int {
    Unknown = -1,
    Normal_Attack = 0,
    Critical_Attack = 1,
};
ENGINE_ENUM(EAttackType, Unknown, Normal_Attack, Critical_Attack)

/// One hit. An attacker reuses its record, so whoever wants to keep a hit copies it.
class AttackData {
public:
    EAttackType Type() const { return _type; }
    void SetType(EAttackType type) { _type = type; }
    int Damage() const { return _damage; }
    /// Rounds up.
    void SetDamage(float damage);

    /// With the chance `rate`, makes the hit critical and multiplies its damage by `critValue`.
    void Cal_Critical(float rate, float critValue);
    /// Plays the hit's sound and haptics, and calls back if it is critical.
    void PlayEffects(const std::function<void()>& onCriticalDone = {}) const;
    /// A pitch for the sound of a blow, so that no two sound alike.
    static float DrawPitch();

private:
    EAttackType _type = EAttackType::Normal_Attack;
    int _damage = 0;
};

}  // namespace Tarnwick
