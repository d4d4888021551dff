#pragma once

#include <memory>
#include <vector>

#include "characters/skills/skill_inst.h"

namespace Tarnwick {

/// The skills of one ally, in the order of its row.
class AllySkillController {
public:
    /// Builds none if the row's lists are missing or differ in length.
    explicit AllySkillController(const SkillOwner& owner);

    void OnUpdate();
    void SetActiveSkillState(bool isActive);
    /// The event of a skill's clip. It applies every skill of the ally, whichever was cast, and calls back with the
    /// hit effect of each that has one.
    void OnSkill(AttackData& attackData, const std::function<void(EEffectType)>& callback);
    /// Withdraws the player's buffs, and also a roar or a breath that is still going on.
    void RemovePlayerBuff();

private:
    int _ownerId;
    std::vector<std::unique_ptr<SkillInst>> _skills;
};

}  // namespace Tarnwick
