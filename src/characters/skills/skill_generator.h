#pragma once

#include <memory>

#include "characters/skills/skill_inst.h"

namespace Tarnwick {

/// Knows which class carries out which skill.
class SkillGenerator {
public:
    /// Null for an id that is no skill.
    static std::unique_ptr<SkillInst> Generate(int skillId, const SkillOwner& owner, float cooltime);
};

}  // namespace Tarnwick
