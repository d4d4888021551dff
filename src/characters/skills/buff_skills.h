#pragma once

#include "characters/buff_data.h"
#include "characters/skills/skill_inst.h"

namespace Tarnwick {

/// A roar that speeds up the attacks of all allies for the first effect's duration.
class Skill_AllysBuff final : public SkillInst {
public:
    using SkillInst::SkillInst;
    void Cal_Skill(AttackData& attackData) override;
    void Withdraw() override;

private:
    void OnDoneDuration() override { Withdraw(); }

    bool _isGranted = false;
};

/// A buff that the player has for as long as the ally is in the field.
class Skill_PlayerBuff final : public SkillInst {
public:
    Skill_PlayerBuff(int id, SkillOwner owner, float cooltime);
    void Cal_Skill(AttackData&) override {}
    void Withdraw() override { RemoveBuff(); }
    void RemoveBuff();

private:
    EBuffType _type = EBuffType::Unknown;
    bool _isGranted = false;
};

}  // namespace Tarnwick
