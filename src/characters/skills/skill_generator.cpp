/*
 * Maps a skill id to the class that carries it out and returns a new instance, owned by the caller
 * and holding its own copy of the owner.
 */
#include "characters/skills/skill_generator.h"

#include "characters/skills/buff_skills.h"
#include "characters/skills/cone_skills.h"
#include "characters/skills/strike_skills.h"

namespace Tarnwick {

std::unique_ptr<SkillInst> SkillGenerator::Generate(int skillId, const SkillOwner& owner, float cooltime) {
    switch (Engine::EnumFromNumber<ESkillType>(skillId).value_or(ESkillType::Unknown)) {
        case ESkillType::Unknown: return nullptr;
        case ESkillType::Scratch: return std::make_unique<Skill_DropMeat>(skillId, owner, cooltime);
        case ESkillType::Roar: return std::make_unique<Skill_AllysBuff>(skillId, owner, cooltime);
        case ESkillType::Bite: return std::make_unique<Skill_BloodThurst>(skillId, owner, cooltime);
        case ESkillType::Headbutt:
        case ESkillType::Charge_Attack:
        case ESkillType::Tackle:
        case ESkillType::Tail_Attack: return std::make_unique<Skill_PowerAttack>(skillId, owner, cooltime);
        case ESkillType::Breath: return std::make_unique<Skill_BreathAttack>(skillId, owner, cooltime);
        case ESkillType::Wave: return std::make_unique<Skill_WaveAttack>(skillId, owner, cooltime);
        // Every other defined kind is taken for a player buff, so a new kind of another sort needs
        // its own case above. Constructing this class adds the buff at once, so Generate must not
        // be called just to look a skill up.
        default: return std::make_unique<Skill_PlayerBuff>(skillId, owner, cooltime);
    }
}

}  // namespace Tarnwick
