/*
 * Runs the player's character: steering, automatic attacks, hit points, equipment models and the
 * carried egg. Trigger contacts choose _target, OnAttack switches _isAttacking on and off, and
 * OnHit starts the routine that deals the blows. Steering sets _isMoving, which keeps LookAtTarget
 * from turning the body against the stick, while _isAttacking also holds back regeneration and the
 * idle timer. Changes of stats, buffs and equipment arrive through callbacks registered in
 * OnTryInit, and results leave through the public events. The model can be replaced at run time,
 * so whatever it must show is applied again in OnChangeEquip.
 */
#include "characters/player/playable_character.h"

#include <algorithm>

#include "characters/enemies/enemy_character.h"
#include "characters/growth.h"
#include "characters/player/absorber.h"
#include "characters/player/consumer.h"
#include "characters/player/formation_transform_list.h"
#include "characters/player/player_model.h"
#include "characters/player/player_stat_data.h"
#include "characters/player/wall_slide.h"
#include "characters/skills/buff_management_data_model.h"
#include "data/records/level_records.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "foundation/logging/log_printer.h"
#include "progression/equipment/equipment.h"
#include "progression/equipment/equipment_manager.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "session/audio/audio_helper.h"
#include "session/pools/effect_type.h"
#include "session/pools/particle_controller.h"
#include "session/progress/playable_character_data.h"
#include "session/progress/user_data.h"
#include "session/props/egg.h"
#include "session/triggers/trigger_receiver_attack_range.h"
#include "world/field/obstacle.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("PlayableCharacter", "00D338");

/// After this long without attacking, the allies are called off.
constexpr float NON_ATTACK_TIME = 2.0f;
/// The share of the record's hit points above which a hit counts as heavy.
constexpr float HEAVY_HIT_SHARE = 0.05f;
constexpr float FLOOR_RAY_LENGTH = 5.0f;
/// A surface whose normal rises more than this is a floor and not a wall.
constexpr float FLOOR_NORMAL_Y = 0.5f;

}  // namespace

ENGINE_REGISTER(PlayableCharacter)

bool PlayableCharacter::OnTryInit() {
    _stat = std::make_unique<PlayerStat>();
    _stat->Init();
    // Registered after Init, so RefreshStat hears only of later changes.
    _stat->RegistChangedStat({this, &PlayableCharacter::RefreshStat});
    _data = std::make_shared<PlayerStatData>();
    _obstacleLayer = Layers::Find("Obstacle");
    // The event is shared by the enemies, so DisableTarget also runs for deaths that have nothing
    // to do with _target.
    EnemyCharacter::OnDieEvent().AddOnce(this, &PlayableCharacter::DisableTarget);

    if (_absorber) _absorber->Init();
    if (_consumer) _consumer->Init();
    _particleController->Init();
    ScaleParticles(UserData::Level());
    if (_triggerReceiver) {
        _triggerReceiver->Init();
        _triggerReceiver->OnReceiveTriggerStay.AddOnce(this, &PlayableCharacter::OnTriggerStayProcess);
        _triggerReceiver->OnReceiveTriggerExit.AddOnce(this, &PlayableCharacter::OnTriggerExitProcess);
    }

    EquipmentManager::OnChangeEquip().AddOnce(this, &PlayableCharacter::OnChangeEquip);
    if (_model) {
        _playerModel = dynamic_cast<PlayerModel*>(_model.Get());
        // The event reports only later changes, so the equipment already worn is put on by hand.
        // This needs _stat, from which the new equipment gets its numbers.
        if (const EquipmentDef* def = EquipmentManager::GetCurrentDef()) OnChangeEquip(*def);
        ScaleFormation();
    }

    // Both calls need the record, the stats and the model from above. The first announces the hit
    // points and sets the attack speed, the second fills the hit points and announces them again.
    RefreshAbility();
    RestoreHPWithFX(false);
    BuffManagementDataModel::OnRefreshBuff().AddOnce(this, &PlayableCharacter::OnRefreshBuff);
    RewardBuffManager::RegisterOnChangeBuffCallBack({this, &PlayableCharacter::OnRefreshRewardBuff});
    return true;
}

void PlayableCharacter::OnRelease() {
    if (_absorber) _absorber->Release();
    _absorber = nullptr;
    _consumer = nullptr;
    // Formations and ScaleFormation use the list without a check, so neither may be called from
    // here on.
    _formationTransformList = nullptr;
    BuffManagementDataModel::OnRefreshBuff().Remove(this, &PlayableCharacter::OnRefreshBuff);
    EquipmentManager::OnChangeEquip().Remove(this, &PlayableCharacter::OnChangeEquip);
    RewardBuffManager::UnregisterOnChangeBuffCallBack({this, &PlayableCharacter::OnRefreshRewardBuff});
    UnregistChangedStat({this, &PlayableCharacter::RefreshStat});
}

void PlayableCharacter::OnUpdate() {
    LookAtTarget();
    RegenHp();
    CheckNonAttackTime();
}

// Writes the position alone; hit points, target and egg are not part of this record.
void PlayableCharacter::Save() const {
    PlayableCharacterData{GetTransform().Position()}.Save();
    Log::Info("[PlayableCharacter] - [Save] 세이브를 성공했습니다.");
}

// Steering

void PlayableCharacter::UpdateMoveFactor(float radian, float) {
    if (IsDie()) return;
    // Every steered frame starts the consumer's wait again, so paying begins only once the stick
    // has been let go for the full wait.
    if (_consumer) _consumer->ResetTriggerTimer();

    float speed = 0.0f;
    // A blocked way leaves the speed at 0: the dinosaur still turns and counts as steered, but
    // stays where it is.
    if (!CheckFloorObstacle()) {
        speed = GetFinalStat(EStatType::Move_Speed) * RewardBuffManager::GetBuffValue(ERewardBuffType::Speed);
        _particleController->Play(EParticleType::Move);
    }
    Animate(AnimData::Float(EAnimType::MoveSpeed, speed));
    _isMoving = true;

    Transform& self = GetTransform();
    // The stick's angle is in radians and Euler takes degrees: straight up, 0, becomes a yaw of
    // 45, and a quarter turn clockwise becomes 135.
    const Quaternion heading = Math::Euler(0.0f, radian * Math::RAD_TO_DEG + MOVE_DEGREE, 0.0f);
    // At 60 frames a second the factor is 15 / 60 = 0.25, so each frame closes a quarter of the
    // remaining turn.
    self.SetRotation(Math::Lerp(self.Rotation(), heading, ROTATE_FACTOR * Time::Delta()));
    // Forward is read after the rotation, so the step follows the way the body now faces and not
    // yet the full heading. A sharp turn is therefore walked as a curve.
    self.SetPosition(StepAlongWalls(self.Position(), Math::Flat(self.Forward()), speed * Time::Delta(),
                                    LayerMask::Of(_obstacleLayer)));
    OnMoveChangedEvent.Raise();
}

// Looks for an obstacle along a ray that starts one unit up and slants forward and down, and tells
// whether the walk must halt. It also raises the gate notice, so it has an effect beyond its
// result, repeated in each steered frame that meets the gate.
bool PlayableCharacter::CheckFloorObstacle() {
    const Transform& self = GetTransform();
    // Only what can stand in the way: a drop or an ally at its feet must not hide a gate.
    const auto hit = Physics::Raycast(self.Position() + Math::UP, self.Forward() - self.Up(), FLOOR_RAY_LENGTH,
                                      LayerMask::Of(_obstacleLayer));
    if (!hit) return false;

    const Obstacle* gate = Obstacle::Identify(hit->collider);
    // A level of -1 suppresses the notice only; such an obstacle still blocks.
    if (gate && gate->RequireLevel() != -1) {
        // Puts the notice beyond the hit, at 2.5 times its distance from the dinosaur: a hit 2
        // units away gives a place 5 units away.
        const Vector3 noticeAt = hit->point + (hit->point - self.Position()) * DIRECTION_FACTOR;
        OnTriggerObstacleEvent.Raise(noticeAt, gate->RequireLevel());
    }
    // The ray also meets the face of every wall ahead, and to halt there would rule out sliding along it.
    return gate || hit->normal.y > FLOOR_NORMAL_Y;
}

void PlayableCharacter::FinishMoveFactor() {
    // Cleared so that LookAtTarget may turn the body towards the target again.
    _isMoving = false;
    StopAnimIdleWalk();
}

// Leaves _isMoving alone, so IsSteered still answers true while the stick is held.
void PlayableCharacter::StopAnimIdleWalk() {
    Animate(AnimData::Float(EAnimType::MoveSpeed, 0.0f));
    _particleController->Stop(EParticleType::Move);
}

// Attacking

void PlayableCharacter::OnTriggerStayProcess(Collider* collider) {
    auto* enemy = dynamic_cast<EnemyCharacter*>(Identify(collider));
    // Enemies whose detect level is above the player's level are never chosen. The present target
    // is skipped because there is nothing to compare.
    if (!enemy || _target == enemy || enemy->IsDie() || enemy->DetectLevel() > UserData::Level()) return;

    const auto sqrDistanceTo = [this](const CharacterBase& other) {
        return Math::SqrLength(other.GetTransform().Position() - GetTransform().Position());
    };
    // Squared lengths order the same way as lengths and save the root: 3 against 4 becomes 9
    // against 16. At equal distance the newcomer wins.
    if (!_target || sqrDistanceTo(*enemy) <= sqrDistanceTo(*_target)) _target = enemy;
}

void PlayableCharacter::OnTriggerExitProcess(Collider* collider) {
    // Other enemies may leave the range without disturbing the fight.
    if (!_target || _target != Identify(collider)) return;
    _target = nullptr;
    if (_isAttacking) StopAttack();
}

void PlayableCharacter::DisableTarget(EnemyCharacter*) {
    // Told before _target is cleared, since the equipment is handed the target's transform, or
    // null when there is none.
    if (_equipment) _equipment->CheckDisableTarget(_target ? &_target->GetTransform() : nullptr);
    // The target's own state decides, not the parameter, so another enemy's death ends here.
    if (!_target || !_target->IsDie()) return;
    _target = nullptr;
    StopAttack();
    OnTargetDisabledEvent.Raise();
}

void PlayableCharacter::LookAtTarget() {
    if (_isAttacking && !_isMoving && !IsDie() && _target && !_target->IsDie()) TurnTowardsTarget();
}

// Only starts or ends the attacking state; the damage is dealt in Co_Hit. A start needs CanDamage
// and reach, while a running attack is checked here for CanDamage alone, because Co_Hit tests the
// reach before each blow.
void PlayableCharacter::OnAttack() {
    if (IsDie() || !_target || _target->IsDie()) return;

    if (_isAttacking) {
        if (CanDamage()) return;
        StopAttack();
        _target = nullptr;
    } else if (CanDamage() && CanReach(*_target, GetFinalStat(EStatType::Range))) {
        _isAttacking = true;
        if (_playerModel) _playerModel->AnimAttackStart(true);
        OnTargetEnabledEvent.Raise(_target);
    }
}

// Keeps _target, so OnAttack can start again on the same enemy. Callers that are done with the
// enemy clear it themselves.
void PlayableCharacter::StopAttack() {
    _isAttacking = false;
    if (_playerModel) _playerModel->AnimAttackStop();
}

void PlayableCharacter::OnHit() {
    StartRoutine(Co_Hit());
}

Routine PlayableCharacter::Co_Hit() {
    if (!_target) co_return;
    OnTargetEnabledEvent.Raise(_target);

    // Rounded down: 2.7 gives two strikes, and anything below 1 gives none. The count is fixed for
    // the whole hit, while the range is read again for each strike.
    const int strikes = Math::FloorToInt(GetFinalStat(EStatType::Attack_Count));
    // The target is tested anew each time because it can be cleared or replaced during the pause,
    // or by the strike itself when that kills it. After a replacement the remaining strikes fall
    // on the new target.
    for (int strike = 0; strike < strikes && _target && !IsDie(); ++strike) {
        if (_target->IsDie() || !CanReach(*_target, GetFinalStat(EStatType::Range))) {
            StopAttack();
            co_return;
        }
        Strike(*_target);
        co_await Seconds(ATTACK_COUNT_DELAY);
    }
}

void PlayableCharacter::Strike(CharacterBase& target) {
    if (_playerModel) _playerModel->PlayHitFX(EEffectType::NormalAttack, true);
    // The same _attackData serves every strike, so damage and critical are filled in again before
    // it is passed to the target.
    _attackData.SetDamage(GetFinalStat(EStatType::Damage) *
                          RewardBuffManager::GetBuffValue(ERewardBuffType::AttackDamage));
    _attackData.Cal_Critical(GetStatByUnit(EStatType::Critical_Chance, EStatUnit::Percent),
                             GetStatByUnit(EStatType::Critical_Damage, EStatUnit::Percent));
    target.Damage(_attackData, this);
    _attackData.PlayEffects([this] { OnCriticalAttackEvent.Raise(); });
}

void PlayableCharacter::CheckNonAttackTime() {
    // An attack or a skill holds the timer at zero. It restarts after each announcement, so five
    // idle seconds raise the event at about 2 s and 4 s.
    _checkNonAttackTime = _isAttacking || _isUsingSkill ? 0.0f : _checkNonAttackTime + Time::Delta();
    if (_checkNonAttackTime < NON_ATTACK_TIME) return;
    _checkNonAttackTime = 0.0f;
    OnTargetDisabledEvent.Raise();
}

// Hit points and stats

void PlayableCharacter::OnDamaged(int damage, ICharacter*) {
    RefreshHP();
    if (_playerModel) _playerModel->ChangeDamagedSkin();
    // The share is taken from the record's maximum, not from the layered stat. With a record of
    // 200 the limit is 10: a hit of 10 is not heavy, one of 11 is.
    if (static_cast<float>(_data->MaxHP()) * HEAVY_HIT_SHARE < static_cast<float>(damage)) {
        OnCriticalDamagedEvent.Raise();
    }
}

void PlayableCharacter::OnDie() {
    Animate(AnimData::Trigger(EAnimType::Die));
    if (_equipment) _equipment->DisableAttack();
    // Cleared before the state is stopped, so nothing is left to resume. After SetAlive a trigger
    // contact has to supply a new target.
    _target = nullptr;
    StopAttack();
    OnTargetDisabledEvent.Raise();
    _particleController->Stop(EParticleType::Move);
    OnDieEvent.Raise();
}

void PlayableCharacter::SetAlive() {
    RestoreHPWithFX(false);
    Animate(AnimData::Trigger(EAnimType::Alive));
    if (_equipment) _equipment->EnableAttack();
}

void PlayableCharacter::RegenHp() {
    const float maxHp = GetFinalStat(EStatType::MaxHP);
    // The exact comparison works because the min below stores maxHp itself once the hit points are
    // full. An attack only pauses _recoveryTime: after 3 s of waiting and a fight, 2 s more are
    // enough.
    if (IsDie() || _isAttacking || _hp == maxHp) return;
    _recoveryTime += Time::Delta();
    if (_recoveryTime < RECOVERY_DELAY_TIME) return;

    const float regen = GetFinalStat(EStatType::HP_Regen);
    // Capped at the maximum: 98 with a regeneration of 5 and a maximum of 100 ends at 100.
    _hp = std::min(_hp + regen, maxHp);
    _data->Cal_HP_ByRecovery(Math::TruncateToInt(regen));
    _recoveryTime = 0.0f;
    OnRecoveryDone();
}

void PlayableCharacter::RestoreHPWithFX(bool isPlayFX) {
    RestoreHPAll();
    RefreshHP();
    if (isPlayFX) _particleController->Play(EParticleType::Heal);
}

void PlayableCharacter::RefreshHP() {
    OnChangedHPEvent.Raise({HP(), Math::FloorToInt(GetFinalStat(EStatType::MaxHP))});
}

void PlayableCharacter::RefreshAbility() {
    if (_model) _model->SetAttackAnimSpeed(_data->AttackSpeed());
    RefreshHP();
}

void PlayableCharacter::RefreshStat(const StatInfo& info) {
    switch (info.Type) {
        case EStatType::MaxHP:
            // A new maximum also refills: with 40 of 100 left, a change to 120 gives 120. A lower
            // maximum pulls the hit points down with it.
            _hp = info.Stat_Final;
            RefreshHP();
            break;
        case EStatType::Capacity:
            // The write checks the meat against the new capacity.
            UserData::SetMeatAbsorbed(UserData::MeatAbsorbed());
            break;
        case EStatType::Gun_Damage:
        case EStatType::Gun_Speed:
            // The equipment is handed these two values instead of asking for them, so each change
            // has to be passed on.
            if (_equipment) _equipment->SetStat(info.Type, info.Stat_Final);
            break;
        // Move speed, damage, range and strike count need no push, as they are read through
        // GetFinalStat at the moment of use.
        default: break;
    }
}

// Looks

void PlayableCharacter::LevelUp(int level) {
    AudioHelper::PlaySFX(AudioName::Level_Up, 1.0f, LEVEL_UP_SFX_PITCH);
    // Scaled before the effect plays, so that it appears in the new size. UserData must already
    // hold the new level, because ScaleFormation reads it there and not from the parameter. The
    // model keeps its size until ChangeModel.
    ScaleParticles(level);
    _particleController->Play(EParticleType::LevelUp);
    ScaleFormation();
    RefreshAbility();
    RestoreHPWithFX(false);
}

void PlayableCharacter::ChangeModel(int) {
    ChangeMaterialAndScale(EquipmentManager::GetCurrentDef(), false);
}

void PlayableCharacter::ChangeMaterialAndScale(const EquipmentDef* def, bool immediateScale) {
    if (!_playerModel) {
        LOG.Error("플레이어 모델이 존재하지 않습니다.");
        return;
    }
    const PlayerLevelData* row = PlayerLevelData::GetNearData(UserData::Level());
    if (!row) {
        LOG.Error("플레이어 레벨 데이터가 존재하지 않습니다.");
        return;
    }
    // A skin that belongs to the equipment wins over the material of the level's row.
    _playerModel->ChangeSkinMaterial(def && def->SkinMaterial() ? def->SkinMaterial() : row->ModelMaterial());
    _playerModel->ChangeScale(row->model_scale * MODEL_SCALE_FACTOR, immediateScale);
}

void PlayableCharacter::OnChangeEquip(const EquipmentDef& def) {
    // Equipment without a model leaves the present model and its Equipment in place.
    if (!def.Model()) return;
    CharacterModel* oldModel = _model;
    _model = Instantiate(*def.Model(), &GetTransform());
    Init_Model();
    // Must follow the new _model and come before the next call, which paints and scales through
    // _playerModel.
    _playerModel = dynamic_cast<PlayerModel*>(_model.Get());
    ChangeMaterialAndScale(&def, true);

    _equipment = _model->GetComponent<Equipment>();
    if (_equipment) {
        _equipment->Init(this);
        // The new Equipment has missed the earlier stat changes, so it gets the present values
        // here; later ones come through RefreshStat.
        for (const EStatType type : {EStatType::Gun_Damage, EStatType::Gun_Speed}) {
            _equipment->SetStat(type, GetFinalStat(type));
        }
    }
    // Has to happen before the old model is destroyed below, as a carried egg may still be
    // parented to it.
    SetModelCarryingEgg();
    // The new model has not heard of a running attack, so that starts anew.
    _isAttacking = false;

    if (oldModel) {
        oldModel->Release();
        Destroy(&oldModel->GetObject());
    }
}

void PlayableCharacter::ScaleFormation() {
    // Growth step 0 keeps the hand-placed spacing, and step 2 triples it.
    const auto scale = static_cast<float>(1 + GrowthStep(UserData::Level()));
    _formationTransformList->GetTransform().SetLocalScale(Vector3(scale));
}

void PlayableCharacter::ScaleParticles(int level) {
    if (const auto* row = PlayerLevelData::GetNearData(level)) _particleController->SetScale(row->effect_scale);
}

const std::vector<Ref<Transform>>& PlayableCharacter::Formations() const {
    return _formationTransformList->GetPositions();
}

void PlayableCharacter::PlayAnimWakeUp() {
    Animate(AnimData::Trigger(EAnimType::WakeUp));
}

void PlayableCharacter::Animate(const AnimData& data) {
    if (_model) _model->Animate(data);
}

// Eggs

void PlayableCharacter::CarryEgg(Egg* egg) {
    // IsCarry is true from here on, even before the egg is seated. Null simply empties the slot.
    _egg = egg;
    if (egg) egg->Push(&GetTransform(), false, WhileAlive(this, [this] { SetModelCarryingEgg(); }));
}

void PlayableCharacter::SetModelCarryingEgg() {
    // Reached after a push and after a model change. An egg pulled in the meantime leaves _egg
    // null, so the late callback does nothing.
    if (!_egg || !_playerModel) return;
    _playerModel->SetEggTransform(&_egg->GetTransform());
    Animate(AnimData::Bool(EAnimType::IsCarry, true));
}

Egg* PlayableCharacter::PullEgg() {
    Egg* egg = std::exchange(_egg, nullptr);
    if (!egg) return nullptr;
    Animate(AnimData::Bool(EAnimType::IsCarry, false));
    // Detached so that it no longer follows the dinosaur or its model; placing it is up to the
    // caller.
    egg->GetTransform().SetParent(nullptr);
    return egg;
}

}  // namespace Tarnwick
