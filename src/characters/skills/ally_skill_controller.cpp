/*
 * Builds an ally's skills from two parallel lists of its data row and passes frame updates, the
 * active state, clip events and withdrawal on to them. The skills live in one vector that only the
 * constructor fills. At a clip event one AttackData travels through all of them, so its damage is
 * set afresh before each.
 */
#include "characters/skills/ally_skill_controller.h"

#include "characters/allies/ally_data_model.h"
#include "characters/attack_data.h"
#include "characters/skills/skill_generator.h"
#include "foundation/logging/log_printer.h"
#include "progression/allies/ally_management_manager.h"
#include "session/pools/effect_type.h"
#include "ui/format/skill_extension.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("AllySkillController", "D215CF");

}  // namespace

AllySkillController::AllySkillController(const SkillOwner& owner) : _ownerId(owner.id) {
    const auto ids = AllyDataModel::GetSkillIDList(_ownerId);
    const auto cooltimes = AllyDataModel::GetCooltimeList(_ownerId);
    if (!ids || !cooltimes) return;
    if (ids->size() != cooltimes->size()) {
        LOG.Error("{0}에 해당하는 Skill ID와 Cooltime의 갯수가 일치하지 않습니다.", _ownerId);
        return;
    }

    for (std::size_t i = 0; i < ids->size(); ++i) {
        // The lists pair up by index. An id that yields no skill is skipped, so `_skills` can be
        // shorter than the lists.
        if (auto skill = SkillGenerator::Generate((*ids)[i], owner, (*cooltimes)[i])) {
            _skills.push_back(std::move(skill));
        }
    }
}

void AllySkillController::OnUpdate() {
    for (const auto& skill : _skills) skill->OnUpdate();
}

void AllySkillController::SetActiveSkillState(bool isActive) {
    for (const auto& skill : _skills) skill->SetActiveSkill(isActive);
}

void AllySkillController::OnSkill(AttackData& attackData, const std::function<void(EEffectType)>& callback) {
    for (const auto& skill : _skills) {
        const auto* ally = AllyManagementManager::GetAlly(_ownerId);
        if (!ally) return;
        // A blow overwrites the damage with its own product. Without this reset, a blow of 2 after
        // one of 1.5 would deal 3 times the ally's damage.
        attackData.SetDamage(AllyDataModel::GetAttackDamage(_ownerId, ally->Level()));
        skill->Cal_Skill(attackData);

        const EEffectType effect = SkillExtension::ToEffectType(skill->SkillType());
        if (callback && effect != EEffectType::Unknown) callback(effect);
    }
}

void AllySkillController::RemovePlayerBuff() {
    for (const auto& skill : _skills) skill->Withdraw();
}

}  // namespace Tarnwick
