/*
 * Holds the result of one hit: the damage is set first, then the critical roll may raise it, and
 * the effects are chosen from the type that the roll left behind.
 */
#include "characters/attack_data.h"

#include "engine/engine.h"
#include "session/audio/audio_helper.h"
#include "session/audio/haptic_helper.h"

namespace Tarnwick {

using namespace Engine;

void AttackData::SetDamage(float damage) {
    _damage = Math::CeilToInt(damage);
}

void AttackData::Cal_Critical(float rate, float critValue) {
    const bool isCritical = rate > Random::Value();
    // Written on a miss too, so that a reused record does not stay critical from its last hit.
    _type = isCritical ? EAttackType::Critical_Attack : EAttackType::Normal_Attack;
    // Rounds up a second time: 7 damage at 1.5 is 10.5, which becomes 11.
    if (isCritical) SetDamage(static_cast<float>(_damage) * critValue);
}

void AttackData::PlayEffects(const std::function<void()>& onCriticalDone) const {
    const bool isCritical = _type == EAttackType::Critical_Attack;
    AudioHelper::PlaySFX(isCritical ? AudioName::Attack_Critical : AudioName::Attack_Normal, 1.0f, DrawPitch());
    HapticHelper::PlayOneshot(isCritical ? EHapticPreset::MediumImpact : EHapticPreset::SoftImpact);
    if (isCritical && onCriticalDone) onCriticalDone();
}

float AttackData::DrawPitch() {
    return Random::Range(0.8f, 1.5f);
}

}  // namespace Tarnwick
