/*
 * Drives one skill frame by frame: the cool-time leads to a cast, and a cast resets the durations
 * that are then counted. Subclasses act in the hooks called from here. Cal_Skill is not among
 * them, as it comes from outside at the clip's event. If the data is missing, the skill has no
 * effects and Effect returns null.
 */
#include "characters/skills/skill_inst.h"

#include "characters/character_base.h"
#include "data/records/skill_records.h"
#include "engine/core/time.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Time;

namespace {

constexpr Quillane::LogClassPrinter LOG("SkillInst", "853104");

}  // namespace

SkillInst::SkillInst(int id, SkillOwner owner, float cooltime)
    : _id(id), _owner(std::move(owner)), _maxCooltime(cooltime) {
    const SkillData* skill = SkillData::GetData(id);
    if (!skill) {
        LOG.Error("해당 id의 스킬 데이터가 업습니다. 스킬 id : {0}", id);
        return;
    }
    _animTypeValue = skill->skill_anim_type;

    const auto* effects = SkillEffectInfo::GetDataList(skill->skill_effect_info_group);
    if (!effects) {
        LOG.Error("해당 그룹의 스킬 효과 정보가 업습니다. 스킬 효과 정보 그룹 : {0}", skill->skill_effect_info_group);
        return;
    }
    // A row's place becomes its index for Effect, so the order of the rows matters. A row that
    // fails to convert still takes its place.
    for (const SkillEffectInfo* effect : *effects) _skillDatas.emplace_back(effect);
}

void SkillInst::SetActiveSkill(bool isActive) {
    const bool wasActive = std::exchange(_isActive, isActive);
    if (wasActive && !isActive) OnStopSkill();
}

void SkillInst::OnUpdate() {
    UpdateCooltime();
    UpdateDuration();
}

void SkillInst::UpdateCooltime() {
    if (_maxCooltime == 0.0f) return;
    _curCoolTime += Time::Delta();
    // The count goes on while the skill is inactive or has no target in reach, so a skill that is
    // due casts as soon as the conditions hold.
    if (_curCoolTime < _maxCooltime || !_isActive) return;
    if (!_owner.character->Target() || !_owner.character->IsInRange()) return;

    for (SkillInstData& effect : _skillDatas) effect.ResetCurDuration();
    _curCoolTime = 0.0f;
    OnStartSkill();
    AnimateSkill(true);
}

void SkillInst::UpdateDuration() {
    bool isAnyOver = false;
    for (SkillInstData& effect : _skillDatas) {
        // An effect with a Duration of 0 is over from the start (0 <= 0), and one such effect is
        // enough to keep OnUpdateDuration from running.
        if (effect.IsDurationOver()) {
            isAnyOver = true;
            OnDoneDuration();
        } else {
            effect.UpdateCurDuration(Time::Delta());
        }
    }
    if (!isAnyOver) OnUpdateDuration();
}

void SkillInst::AnimateSkill(bool isPlay) const {
    _owner.onAnimSkill(isPlay, AnimData::Float(EAnimType::SkillValue, static_cast<float>(_animTypeValue)));
}

}  // namespace Tarnwick
