#pragma once

#include "characters/skills/skill_inst.h"

namespace Tarnwick {

/// A blow on the ally's target, of the first effect's value times the ally's damage.
class Skill_PowerAttack : public SkillInst {
public:
    using SkillInst::SkillInst;
    void Cal_Skill(AttackData& attackData) override { Strike(attackData); }

protected:
    /// False when there was nothing to strike, or to strike with.
    bool Strike(AttackData& attackData);
};

/// A blow that heals the player by the second effect's share of its damage.
class Skill_BloodThurst final : public Skill_PowerAttack {
public:
    using Skill_PowerAttack::Skill_PowerAttack;
    void Cal_Skill(AttackData& attackData) override;
};

/// A blow that tears the second effect's share of the enemy's meat loose.
class Skill_DropMeat final : public Skill_PowerAttack {
public:
    using Skill_PowerAttack::Skill_PowerAttack;
    void Cal_Skill(AttackData& attackData) override;
};

}  // namespace Tarnwick
