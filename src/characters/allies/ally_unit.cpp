/*
 * Runs an ally that either follows its formation slot or fights one target. `UpdateDestination`
 * sends it to the slot, `UpdateTarget` gives it an enemy, `OnAttack` chases or strikes, and
 * `LeaveFight` clears the fight and sends it back. `_target`, `_isAttacking` and `_isUsingSkill`
 * decide which of these calls take effect, so they must be cleared before the ally can follow
 * again. The navigation agent's stopped state matters as well: a stopped ally takes no target and
 * only a stopped one turns towards its enemy.
 */
#include "characters/allies/ally_unit.h"

#include "characters/allies/ally_data_model.h"
#include "characters/allies/ally_unit_generator.h"
#include "characters/allies/ally_unit_model.h"
#include "characters/allies/ally_unit_stat_data.h"
#include "characters/enemies/enemy_character.h"
#include "characters/skills/ally_skill_controller.h"
#include "characters/skills/buff_management_data_model.h"
#include "data/records/ally_records.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "progression/allies/ally_management_manager.h"
#include "session/audio/audio_helper.h"
#include "session/pools/effect_pool.h"
#include "session/progress/user_data.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("AllyUnit", "D215CF");

constexpr AnimData STAND = AnimData::Float(EAnimType::MoveSpeed, 0.0f);
constexpr AnimData RUN = AnimData::Float(EAnimType::MoveSpeed, 1.0f);

struct AllyEvents {
    Event<AllyUnit*> onDie;
};

}  // namespace

ENGINE_REGISTER(AllyUnit)

Event<AllyUnit*>& AllyUnit::OnDieEvent() {
    return Global<AllyEvents>().onDie;
}

AllyUnit::AllyUnit()
    : _allyUnitStatData(std::make_shared<AllyUnitStatData>()), _attackEffectType(EEffectType::Unknown) {}

AllyUnit::~AllyUnit() = default;

// The stats object is shared with the base class through `_data`. The skill controller is created
// once and captures `this`, so it must not outlive the unit; its callbacks look up the player and
// the model when called, not now.
void AllyUnit::LoadAllyData(int allyID) {
    _id = allyID;
    _data = _allyUnitStatData;
    LoadModel();
    if (!_skillController) {
        _skillController = std::make_unique<AllySkillController>(SkillOwner{
            .id = _id,
            .character = this,
            .getPlayer = [this] { return _player.Get(); },
            .onAnimSkill = [this](bool isPlay, const AnimData& skillValue) { OnAnimSkill(isPlay, skillValue); },
            .onGetEffectTf =
                [this](EEffectType type) {
                    return _allyUnitModel ? _allyUnitModel->GetEffectTransform(type) : nullptr;
                },
        });
    }
    // Follows `LoadModel`, because the scale is applied to the model.
    ChangeSpeedAndScaleByPlayerLevel(UserData::Level());
    if (const AllyData* row = AllyDataModel::GetAllyData(_id)) {
        _attackEffectType = EffectPoolTypeExtension::ConvertEffectType(row->AttackParticleType());
    }
}

void AllyUnit::LoadModel() {
    SceneObject* model = AllyUnitGenerator::GenerateModel(_id, &GetTransform());
    // Without a model the unit still works: most calls that animate test `_model` first.
    if (!model) return;
    model->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    _allyUnitModel = model->GetComponent<AllyUnitModel>();
    _model = _allyUnitModel.Get();
    Init_Model();
}

bool AllyUnit::OnTryInit() {
    EnemyCharacter::OnDieEvent().AddOnce(this, &AllyUnit::DisableTarget);
    ChangeMoveSpeed();
    return true;
}

void AllyUnit::OnRelease() {
    _agent = nullptr;
    _target = nullptr;
    _formation = nullptr;
    // The event is shared by all enemies and lives on after this unit, so a handler left behind
    // would be called on a released ally.
    EnemyCharacter::OnDieEvent().Remove(this, &AllyUnit::DisableTarget);
}

void AllyUnit::OnDie() {
    // A disabled agent makes `HasAgent` false, which keeps a dead ally from taking destinations or
    // targets.
    if (_agent) _agent->SetEnabled(false);
}

// Stopping comes first because `LookAtTarget` needs a stopped agent, so an ally that has just
// arrived turns in the same update. The distance check may end the fight, and then there is no
// target left to turn to.
void AllyUnit::OnUpdate() {
    if (IsArrived()) StopDestination();
    CheckFormationDistance();
    LookAtTarget();
    if (_skillController) _skillController->OnUpdate();
}

void AllyUnit::RegistOnGetStat(StatReader reader) {
    _allyUnitStatData->RegistOnGetStat(std::move(reader));
}

void AllyUnit::UnregistOnGetStatData(const StatReader& reader) {
    _allyUnitStatData->UnregistOnGetStat(reader);
}

void AllyUnit::Animate(const AnimData& data) {
    if (_model) _model->Animate(data);
}

// Following

void AllyUnit::ChangeSpeedAndScaleByPlayerLevel(int level) {
    ChangeMoveSpeed();
    if (_allyUnitModel) _allyUnitModel->ChangeScaleByPlayerLevel(level);
}

void AllyUnit::ChangeMoveSpeed() {
    SetReturnSpeed();
    // The attack speed is only stored here and reaches the agent in `UpdateTarget`. A move speed
    // of 2 gives 2.4 for the way back and 5 for the attack.
    _attackMoveSpeed = _allyUnitStatData->MoveSpeed() * ATTACK_MOVE_SPEED_FACTOR;
}

void AllyUnit::SetReturnSpeed() {
    if (_agent) _agent->SetSpeed(_allyUnitStatData->MoveSpeed() * CHARGE_MOVE_SPEED);
}

bool AllyUnit::HasAgent() const {
    return _agent && _agent->IsEnabled();
}

// A path still being computed does not count as arrival; otherwise `OnUpdate` could halt an ally
// that has only just been sent off.
bool AllyUnit::IsArrived() const {
    return HasAgent() && !_agent->PathPending() && !_agent->HasPath() &&
           _agent->RemainingDistance() <= _agent->StoppingDistance() && _agent->Velocity() == Math::ZERO;
}

void AllyUnit::UpdateDestination(Transform* tf, bool immediate) {
    // A refused call does not store the slot either, so after a fight the ally returns to the last
    // slot it accepted.
    if (!tf || _target || !HasAgent() || _isAttacking || _isUsingSkill) return;
    _agent->SetStopped(false);
    _formation = tf;
    if (immediate) {
        Warp(tf->Position());
    } else {
        _agent->SetDestination(tf->Position());
        if (_model) _model->AnimAttackStop();
        Animate(RUN);
    }
    OnMove();
}

void AllyUnit::StopDestination() {
    // `OnUpdate` comes here on every update after arrival; the stopped test keeps the animation
    // and `OnStop` from repeating.
    if (!HasAgent() || _agent->IsStopped()) return;
    _agent->SetStopped(true);
    Animate(STAND);
    OnStop();
}

void AllyUnit::Warp(Vector3 position) {
    if (_agent) _agent->Warp(position);
}

// Compares squared distances, which saves the root: 20 becomes 400 and 40 becomes 1600. At a
// distance of 25, 625 makes a fighting ally drop any pending warp and run back, while one that is
// following does nothing. Beyond 40, an ally that is following or using a skill gets a delayed
// warp.
void AllyUnit::CheckFormationDistance() {
    if (!_player) return;
    const float sqrDistance = Math::SqrLength(_player->GetTransform().Position() - GetTransform().Position());
    if (_isAttacking && !_isUsingSkill) {
        if (sqrDistance < SQR_WARP_DISTANCE_FROM_TARGET) {
            Quillane::BehaviourExtensions::ReleaseCoroutine(_coWarpFormation);
        }
        // Only the fight is left here; the skills stay switched on, unlike in `StandDown`.
        if (sqrDistance >= SQR_DISTANCE_FROM_TARGET) StopUpdateTarget();
    } else if (sqrDistance > SQR_WARP_DISTANCE_FROM_TARGET && !_coWarpFormation.IsRunning()) {
        _coWarpFormation = StartRoutine(Co_WarpFormation());
    }
}

// Leaves the fight before warping, since `StopUpdateTarget` sends the ally off on foot and the
// warp then puts it at the slot directly.
Routine AllyUnit::Co_WarpFormation() {
    co_await Seconds(WAIT_WARP_FORMATION_TIME);
    StopUpdateTarget();
    if (_formation) Warp(_formation->Position());
}

// Fighting

bool AllyUnit::IsInRange() {
    return _target && CanReach(*_target, _allyUnitStatData->Range());
}

void AllyUnit::UpdateTarget(CharacterBase* target) {
    // An ally keeps its first target until `LeaveFight` clears it, so calls with another enemy
    // change nothing in between.
    if (!target || _target || !HasAgent() || _agent->IsStopped()) return;
    _agent->SetSpeed(_attackMoveSpeed);
    _target = target;
    OnMove();
}

void AllyUnit::OnAttack() {
    if (!_target || _isUsingSkill || IsDie()) return;

    if (IsInRange()) {
        if (!_isAttacking) StartAttack();
        // Also after a chase in mid-fight, which would otherwise end in the middle of the target.
        StopDestination();
    } else if (HasAgent()) {
        // The agent may have been stopped by an earlier strike and has to be released before it
        // can chase. The destination is set on each call because the target moves.
        _agent->SetStopped(false);
        _agent->SetDestination(_target->GetTransform().Position());
        if (!IsArrived()) Animate(RUN);
    }
}

void AllyUnit::StartAttack() {
    if (_skillController) _skillController->SetActiveSkillState(true);
    _isAttacking = true;
    Vector3 aim = _target->GetTransform().Position();
    // Aiming at the unit's own height keeps the turn level: a target at (3, 2, 5) seen from height
    // 0 is faced at (3, 0, 5), so the ally does not tilt.
    aim.y = GetTransform().Position().y;
    GetTransform().LookAt(aim);
    if (_model) _model->AnimAttackStart(true);
}

// While the ally moves, it is left alone; turning it by hand is for standing in a fight with a
// living target.
void AllyUnit::LookAtTarget() {
    if (_isAttacking && HasAgent() && _agent->IsStopped() && !IsDie() && _target && !_target->IsDie()) {
        TurnTowardsTarget();
    }
}

// The effect and the sound come before the checks, so a blow whose target has just gone is still
// seen and heard but deals no damage.
void AllyUnit::OnHit() {
    if (_model) _model->PlayHitFX(_attackEffectType, true);
    AudioHelper::PlaySFX(AudioName::Attack_Normal, 1.0f, AttackData::DrawPitch());
    const auto* ally = _target ? AllyManagementManager::GetAlly(_id) : nullptr;
    if (!ally) return;

    // The damage is worked out anew for each hit, so level-ups and buffs count at once: 30 from
    // the table and a buff of 5 make 35.
    _attackData.SetDamage(AllyDataModel::GetAttackDamage(_id, ally->Level()) +
                          AllyBuffManagementDataModel::GetBuffValues(EBuffType::AttackDamage));
    // The player counts as the attacker, so that the enemy turns on someone it can hurt.
    _target->Damage(_attackData, _player.Get());
    LOG.Log("동료({0})의 공격. Damage({1})", _id, _attackData.Damage());
}

void AllyUnit::StopUpdateTarget() {
    LeaveFight();
    // Comes after `LeaveFight`, which may call `OnMove` on setting off, so `OnStop` is the last of
    // the two that a subclass hears.
    OnStop();
}

void AllyUnit::DisableTarget(EnemyCharacter*) {
    // The event tells of any enemy's death, so the ally checks its own target. That works only if
    // `IsDie` is already true when the event is raised.
    if (_target && _target->IsDie()) StandDown();
}

void AllyUnit::ResetFormation() {
    StandDown();
    if (_formation) Warp(_formation->Position());
}

void AllyUnit::StandDown() {
    if (_skillController) _skillController->SetActiveSkillState(false);
    LeaveFight();
}

void AllyUnit::LeaveFight() {
    // Both fields are cleared before `UpdateDestination`, which refuses to move an ally that has a
    // target or is attacking.
    _target = nullptr;
    _isAttacking = false;
    // Here and not only on setting off, which a skill puts off: the ally would go on biting the air after it.
    if (_model) _model->AnimAttackStop();
    SetReturnSpeed();
    UpdateDestination(_formation, false);
}

// Skills and buffs

void AllyUnit::OnAnimSkill(bool isPlay, const AnimData& skillValue) {
    if (isPlay) StopDestination();
    // While set, this holds back both `OnAttack` and `UpdateDestination`, so the ally stays put
    // until the skill ends.
    _isUsingSkill = isPlay;
    Animate(AnimData::Bool(EAnimType::Skill, isPlay));
    Animate(skillValue);
}

void AllyUnit::OnSkill() {
    if (!_skillController) return;
    _skillController->OnSkill(_attackData, [this](EEffectType type) { _model->PlayHitFX(type, false); });
}

void AllyUnit::OnSkillDone() {
    // Without this the ally would neither attack nor follow again.
    _isUsingSkill = false;
    Animate(AnimData::Bool(EAnimType::Skill, false));
}

void AllyUnit::RemovePlayerBuff() {
    if (_skillController) _skillController->RemovePlayerBuff();
}

void AllyUnit::RefreshStat(bool isBuff) {
    if (EffectObject* effect = isBuff ? EffectPool::Get(EEffectType::Buff) : nullptr) {
        effect->GetTransform().SetPosition(GetTransform().Position());
        effect->Play();
    }
    // Comes before the attack speed is read, so that the animation runs at the refreshed value.
    // The effect above is optional and is skipped when the pool gives none.
    _allyUnitStatData->Refresh();
    if (_model) _model->SetAttackAnimSpeed(_allyUnitStatData->AttackSpeed());
}

void AllyUnit::OnRefreshBuff() {
    for (const auto& [id, buff] : _buffDict) {
        if (buff.Type == EBuffType::AttackSpeed) {
            // Adds to the base speed and not to the current one, so repeated refreshes do not pile
            // up: base 1.0 with a buff of 0.5 stays at 1.5.
            _allyUnitStatData->SetAttackSpeed(_allyUnitStatData->BaseAttackSpeed() + buff.Value);
        }
    }
}

}  // namespace Tarnwick
