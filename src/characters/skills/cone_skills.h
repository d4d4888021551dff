#pragma once

#include "characters/skills/skill_inst.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

class EffectObject;

/// A breath of fire that burns every enemy ahead of the ally about once a second, for the first effect's duration.
class Skill_BreathAttack final : public SkillInst {
public:
    using SkillInst::SkillInst;
    void Cal_Skill(AttackData& attackData) override;
    void Withdraw() override { StopEffect(); }

private:
    static constexpr float MAX_ELAPSED_DMG_TIME = 1.0f;

    void OnStartSkill() override;
    void OnUpdateDuration() override;
    void OnDoneDuration() override;
    void StopEffect();

    bool _isBurning = false;  ///< From the clip's event to the end of the duration.
    double _lastDamageTime = -1.0;
    float _skillDamage = 0.0f;
    Engine::Ref<EffectObject> _effect;
};

/// A wave of ice that strikes every enemy ahead of the ally once.
class Skill_WaveAttack final : public SkillInst {
public:
    using SkillInst::SkillInst;
    void Cal_Skill(AttackData& attackData) override;

private:
    static constexpr float EFFECT_DELAY_TIME = 0.3f;
    /// The effect blows along its own +x.
    static constexpr Engine::Vector3 EFFECT_FIXED_ROT{0.0f, -90.0f, 0.0f};

    void OnStartSkill() override;
    void OnStopSkill() override;
    Engine::Routine Co_SkillEffect();

    Engine::RoutineHandle _coSkillEffect;
};

}  // namespace Tarnwick
