/*
 * Turns the first effect of a skill into a value in the shared buff tables and takes it out again.
 * The roar grants at its clip's event and withdraws when its duration ends or the ally leaves. The
 * player's buff is granted on construction and lasts until it is withdrawn. In both, `_isGranted`
 * keeps a second withdrawal from removing anything.
 */
#include "characters/skills/buff_skills.h"

#include "characters/skills/buff_management_data_model.h"

namespace Tarnwick {

namespace {

EBuffType BuffTypeOf(ESkillEffectType effect) {
    switch (effect) {
        case ESkillEffectType::Buff_AttackDamage: return EBuffType::AttackDamage;
        case ESkillEffectType::Buff_HP: return EBuffType::HP;
        case ESkillEffectType::Buff_AttackSpeed: return EBuffType::AttackSpeed;
        case ESkillEffectType::Buff_MoveSpeed: return EBuffType::MoveSpeed;
        default: return EBuffType::Unknown;
    }
}

}  // namespace

void Skill_AllysBuff::Cal_Skill(AttackData&) {
    SkillInstData* haste = Effect(0);
    if (!haste) return;
    haste->SetCountDuration(true);
    if (haste->EffectType != ESkillEffectType::Buff_AttackSpeed_ByDuration) return;
    _isGranted = true;
    AllyBuffManagementDataModel::AddBuff(EBuffType::AttackSpeed, OwnerId(), haste->Value, haste->Duration);
}

void Skill_AllysBuff::Withdraw() {
    // OnDoneDuration comes here every frame once the duration is over. The exchange clears the
    // flag the first time, so the later calls do nothing.
    if (std::exchange(_isGranted, false)) AllyBuffManagementDataModel::RemoveBuff(EBuffType::AttackSpeed, OwnerId());
}

Skill_PlayerBuff::Skill_PlayerBuff(int id, SkillOwner owner, float cooltime)
    : SkillInst(id, std::move(owner), cooltime) {
    // `owner` has been moved into the base by now, so the id must be read through OwnerId().
    const SkillInstData* buff = Effect(0);
    if (!buff) return;
    _type = BuffTypeOf(buff->EffectType);
    _isGranted = true;
    BuffManagementDataModel::AddBuff(_type, buff->StatUnit, OwnerId(), buff->Value);
}

void Skill_PlayerBuff::RemoveBuff() {
    if (std::exchange(_isGranted, false)) BuffManagementDataModel::RemoveBuff(_type, OwnerId());
}

}  // namespace Tarnwick
