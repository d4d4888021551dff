/*
 * Carries the part that the attacks have in common: building one from its data row, starting and
 * stopping it, and driving its animation. `Init` must come before `Start`, since a pattern without
 * actions ignores `Start`, `Stop` and `Update`. `Start` picks the target, `Update` hands over to
 * the subclass each time, and `Stop` undoes the animation and forgets the target.
 */
#include "characters/enemies/attacks/attack_pattern.h"

#include "characters/enemies/attacks/dragon_breath_attack.h"
#include "characters/enemies/attacks/normal_attack.h"
#include "characters/enemies/turning.h"
#include "data/records/ai_records.h"
#include "data/statics/data_base.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

std::unique_ptr<AttackPattern> AttackPattern::Create(const AttackPatternData& data) {
    std::unique_ptr<AttackPattern> pattern;
    switch (static_cast<EAttackPatternType>(data.type)) {
        case EAttackPatternType::Normal: pattern = std::make_unique<NormalAttack>(&data); break;
        case EAttackPatternType::DragonBreath: pattern = std::make_unique<DragonBreathAttack>(&data); break;
        default: return nullptr;
    }
    // The constructor can only log a missing area, so the check is made here and the inert object
    // is dropped.
    return pattern->_areaRawData ? std::move(pattern) : nullptr;
}

AttackPattern::AttackPattern(const AttackPatternData* data) : _rawData(data) {
    if (!data) {
        Log::Error("[AttackPattern] AttackPatternData is null.");
        return;
    }
    _animParamHash = Animator::StringToHash(data->anim_param);
    _areaRawData = Quillane::DataBase::Get<AttackAreaData>(data->area);
    if (!_areaRawData)
        Log::Error(Text::Format("[AttackPattern] {0} has no AttackAreaData {1}.", data->name, data->area));
}

void AttackPattern::Init(std::function<void()> onChangeAttack, IEnemyActions& actions) {
    _onChangeAttack = std::move(onChangeAttack);
    _actions = &actions;
    _ownerTf = actions.OwnerTf();
}

void AttackPattern::Start() {
    if (!IsUsable()) return;
    _targetTf = _actions->TargetTf();
    OnStart();
}

void AttackPattern::Stop() {
    if (!IsUsable()) return;
    // Also clears `_isAnimOn`, without which `PlayAnim` would do nothing after the next `Start`.
    SetAnimParam(false);
    _actions->ResetAnimSpeed();
    _currAnimProgress = 0.0f;
    // Cleared before the hook, so `IsInRange` is already false inside `OnStop`.
    _targetTf = nullptr;
    OnStop();
}

void AttackPattern::Update() {
    if (IsUsable()) OnUpdate();
}

bool AttackPattern::IsInRange() const {
    const float radius = _areaRawData->radius;
    // Strict, so a target exactly at the radius is outside. Unlike `CharacterBase::CanReach`, this
    // does not add the target's own radius.
    return _targetTf && Math::SqrLength(_targetTf->Position() - _ownerTf->Position()) < radius * radius;
}

void AttackPattern::PlayAnim() {
    // The range matters only for the start: once the animation is on, a target that walks away
    // does not end it.
    if (_isAnimOn || !IsInRange()) return;
    SetAnimParam(true);
    _actions->ChangeAnimLength(_animParamHash, _rawData->duration);
}

bool AttackPattern::IsAnimPlaying() const {
    // The flag goes up as soon as the parameter is set, but the animator may still be in another
    // state; comparing hashes keeps that state's progress from being read as this attack's.
    return _isAnimOn && _actions->CurrAnimHash() == _animParamHash;
}

void AttackPattern::LookAtTarget() const {
    if (_targetTf) TurnToFace(*_ownerTf, *_targetTf);
}

void AttackPattern::SetAnimParam(bool isOn) {
    AnimData parameter = AnimData::Bool(EAnimType::Custom, isOn);
    parameter.CustomHash = _animParamHash;
    _actions->PlayAnim(parameter);
    _isAnimOn = isOn;
}

}  // namespace Tarnwick
