/*
 * Joins one enemy's senses and limbs to its state machine. Detector, damage and death callbacks
 * set or clear `_target` and then tell `_fsm`, which orders the walking, animation and model
 * changes through the `IEnemyActions` methods. `OnTryInit` binds the record, the model and the
 * detector, and `OnRelease` lets them go, so methods that can run outside that span test for null.
 * Walking orders first see that the agent is enabled and on the mesh. The info panel is borrowed
 * from a pool when the player lands a hit and given up when it hides.
 */
#include "characters/enemies/enemy_character.h"

#include <fmt/format.h>

#include <limits>

#include "characters/enemies/attacks/gun_controller.h"
#include "characters/enemies/enemy_model.h"
#include "characters/enemies/enemy_stat_data.h"
#include "characters/enemy_ai/enemy_ai_fsm.h"
#include "characters/items/drop_item_emitter.h"
#include "characters/player/playable_character.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "foundation/logging/log_printer.h"
#include "progression/abilities/ability_data_model.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/pools/ui_pool.h"
#include "session/progress/user_data.h"
#include "session/triggers/trigger_receiver.h"
#include "ui/panels/enemy_info_panel_pool_obj.h"
#include "ui/panels/enemy_info_view.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/treasure/treasure_box_object.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(EnemyCharacter)

namespace {

constexpr Quillane::LogClassPrinter LOG("EnemyCharacter", "c2cf65");

constexpr float DEATH_VOLUME = 0.4f;
/// The detector is this much smaller than the detection range, because it meets the edge of the player's body.
constexpr float DETECTOR_INSET = 1.0f;
/// Cornered prey aims exactly the sampling distance into the wall, and rounding must not put that out of reach.
constexpr float SAMPLE_TOLERANCE = 0.1f;

// Reached through `Global`, so one event serves all enemies and a listener needs no particular
// enemy to subscribe.
struct EnemyEvents {
    Event<EnemyCharacter*> onDie;
};

// Null for a collider of no character, of another kind of character or of a dead player, so
// callers need a single test.
PlayableCharacter* IdentifyLivingPlayer(const Collider* collider) {
    auto* player = dynamic_cast<PlayableCharacter*>(CharacterBase::Identify(collider));
    return player && !player->IsDie() ? player : nullptr;
}

}  // namespace

EnemyCharacter::EnemyCharacter() : _fsm(std::make_unique<EnemyAIFSM>()) {}

// Defined here because the header only declares `EnemyAIFSM`, and `unique_ptr` needs the whole
// type to delete it.
EnemyCharacter::~EnemyCharacter() = default;

Event<EnemyCharacter*>& EnemyCharacter::OnDieEvent() {
    return Global<EnemyEvents>().onDie;
}

int EnemyCharacter::ID() const {
    return _enemyStatData ? _enemyStatData->ID() : -1;
}

std::string EnemyCharacter::Name() const {
    return _enemyStatData ? _enemyStatData->Name() : std::string();
}

EEnemyRarityType EnemyCharacter::Rarity() const {
    return _enemyStatData ? _enemyStatData->Rarity() : EEnemyRarityType::Unknown;
}

bool EnemyCharacter::IsOfflineRegen() const {
    return _enemyStatData && _enemyStatData->IsOfflineRegen();
}

EEnemyAIStateType EnemyCharacter::AIState() const {
    return _fsm->CurrentStateKey();
}

float EnemyCharacter::GenElapsedTime() const {
    return _fsm->GenElapsedTime();
}

// Before `Init` this does nothing, since `IsOfflineRegen` is false without a record.
void EnemyCharacter::ShowDelayTime(float leftTime) {
    if (IsOfflineRegen()) _fsm->Regen(leftTime);
}

void EnemyCharacter::SetTarget(Transform* target) {
    if (!_formation) _formation = target;
}

void EnemyCharacter::SetSwarmState(EEnemySwarmStateType swarmType) {
    _fsm->ChangeStateBySwarm(swarmType);
}

// Life cycle

bool EnemyCharacter::OnTryInit() {
    // Built aside and stored only once its row is found, so a failure here leaves the earlier
    // record and state machine untouched.
    const auto statData = std::make_shared<EnemyStatData>();
    if (!statData->TryInit(_type)) {
        LOG.Error("_enemyStatData의 초기화 실패했습니다. TryInit_Stat을 확인해주세요.");
        return false;
    }
    _fsm->Release();  // From an earlier `Init`, it would still read the record that is replaced here.
    _data = _enemyStatData = statData;

    _enemyModel = dynamic_cast<EnemyModel*>(Model());
    if (!_enemyModel) {
        LOG.Error("_enemyModel가 null입니다. _model 초기화를 확인해주세요.");
        return false;
    }

    // Set before the state machine starts, because that can ask for it through `OriginPos`.
    _originPos = GetTransform().Position();
    // The state machine works on this object and the record by reference, so it must be released
    // before either goes.
    _fsm->Init(this, _type, *this, *statData, _pathID, std::bind_front(&EnemyCharacter::OnChangedState, this));
    if (_agent) _agent->SetRadius(FIXED_AGENT_RADIUS);
    if (_triggerReceiver) {
        _triggerReceiver->OnReceiveTriggerEnter.AddOnce(this, &EnemyCharacter::OnDetectorEnter);
        _triggerReceiver->OnReceiveTriggerExit.AddOnce(this, &EnemyCharacter::OnDetectorExit);
        // A detection range of 10 gives a trigger range of 9.
        _triggerReceiver->SetTriggerRange(statData->DetectRange() - DETECTOR_INSET);
    }
    ShowAlert(false);
    return true;
}

// The detector is unhooked first, so that it cannot call into a released state machine, and the
// record goes after `_fsm`, which reads it.
void EnemyCharacter::OnRelease() {
    if (_triggerReceiver) {
        _triggerReceiver->OnReceiveTriggerEnter.Remove(this, &EnemyCharacter::OnDetectorEnter);
        _triggerReceiver->OnReceiveTriggerExit.Remove(this, &EnemyCharacter::OnDetectorExit);
    }
    _fsm->Release();
    _triggerReceiver = nullptr;
    _enemyModel = nullptr;
    _enemyStatData = nullptr;
}

// A culled enemy neither thinks nor heals. `_recoveryTime` keeps its value meanwhile and counts on
// from there.
void EnemyCharacter::OnUpdate() {
    if (_isCulling) return;
    _fsm->Update();
    RegenHp();
}

void EnemyCharacter::OnDisable() {
    // `_enemyModel` is set after `_enemyStatData` and cleared before it, so testing the model
    // covers the record too. A living enemy is left as it is; a dead one has its pending model
    // change dropped and is hidden at once.
    if (!_enemyModel || !_enemyStatData->IsDie()) return;
    _coActiveModel.Stop();
    Invoke_SetActiveModel(false);
}

// Besides the parts switched here, the flag halts `OnUpdate`. The agent is not touched. A repeated
// call changes nothing.
void EnemyCharacter::SetCulling(bool isCulling) {
    if (_isCulling == isCulling) return;
    _isCulling = isCulling;
    if (_model) {
        _model->SetEnableRenderer(!isCulling);
        _model->SetAnimator(!isCulling);
    }
    if (_triggerReceiver) _triggerReceiver->GetObject().SetActive(!isCulling);
    if (_gunController) _gunController->GetObject().SetActive(!isCulling);
}

void EnemyCharacter::RegenHp() {
    // The wait only runs while the enemy is hurt, alive and without a target. Gaining a target
    // pauses it and does not reset it.
    if (!_enemyStatData || _enemyStatData->IsDie() || _target || !_enemyStatData->IsDamaged()) return;

    _recoveryTime += Time::Delta();
    if (_recoveryTime < _enemyStatData->HpRegenSec()) return;

    // Rounded up, so a small positive ratio still heals at least one point: 0.05 of 130 is 6.5,
    // which gives 7.
    const float recovery = _enemyStatData->HpRegenRatio() * static_cast<float>(_enemyStatData->MaxHP());
    _enemyStatData->Cal_HP_ByRecovery(Math::CeilToInt(recovery));
    RefreshInfoView();
    // The time beyond the interval is dropped, so one frame heals at most once, however long it
    // was.
    _recoveryTime = 0.0f;
}

// The target

Transform* EnemyCharacter::TargetTf() const {
    return _target ? &_target->GetTransform() : nullptr;
}

void EnemyCharacter::OnDetectorEnter(Collider* other) {
    // A `_detectLevel` of 0 or less sets no limit. With 10, a player of level 9 is ignored and one
    // of level 10 is noticed. `OnDamaged` does not ask for the level, so a hit provokes the enemy
    // regardless.
    if (IsDie() || (_detectLevel > 0 && UserData::Level() < _detectLevel)) return;
    PlayableCharacter* player = IdentifyLivingPlayer(other);
    if (!player || _target == player) return;

    // Set before the state machine is told, because that can read the target through `TargetTf`.
    _target = player;
    _fsm->DetectTarget();
    ShowAlert(true);
}

void EnemyCharacter::OnDetectorExit(Collider* other) {
    // A dead enemy only forgets its target; its state machine is not told, so it stays in the
    // course that `Die` began.
    if (IsDie()) {
        _target = nullptr;
    } else if (_target && _target == IdentifyLivingPlayer(other)) {
        LoseTarget();
        ShowAlert(false);
    }
}

void EnemyCharacter::LoseTarget() {
    // Cleared first, so that `TargetTf` is already null when the state machine reacts.
    _target = nullptr;
    _fsm->LostTarget();
}

// Entering any state other than these two hides the mark, so it cannot outlast a fight.
void EnemyCharacter::OnChangedState(EEnemyAIStateType state) {
    ShowAlert(state == EEnemyAIStateType::Chase || state == EEnemyAIStateType::Battle);
}

void EnemyCharacter::ShowAlert(bool isShown) const {
    if (_exclamationMarkGo && _exclamationMarkGo->IsActiveSelf() != isShown) _exclamationMarkGo->SetActive(isShown);
}

// Hitting and being hit

void EnemyCharacter::OnHit() {
    // A killing blow may clear `_target` before it returns. The copy still answers `IsDie`
    // afterwards.
    const Ref<CharacterBase> target = _target;
    if (!target || !_enemyStatData) return;
    // Out of reach, the blow is lost and the mark goes off, but the target is kept and the state
    // machine is not told.
    if (!CanReach(*target, _enemyStatData->Range())) return ShowAlert(false);

    // `Damage()` draws a new number at each call, so it is asked once for each blow.
    _attackData.SetDamage(static_cast<float>(_enemyStatData->Damage()));
    if (_gunController) {
        _gunController->Shoot(&target->GetTransform(), _attackData, this);
    } else {
        target->Damage(_attackData, this);
    }

    if (!target->IsDie()) return;
    ShowAlert(false);
    LoseTarget();
    RefreshInfoView();
}

// Takes a fixed amount from the pattern instead of drawing one, and does not test the reach:
// `NormalAttack` has done that before it calls.
void EnemyCharacter::Damage(int damage) {
    const Ref<CharacterBase> target = _target;
    if (!target) return;

    const auto full = static_cast<float>(damage);
    const float leather = AbilityDataModel::GetValue(EAbilityCategory::Special, EAbilityType::Heavy_Leather);
    // With a leather value of 0.2, a blow of 50 becomes 50 - 10 = 40. A value above 1 would turn
    // it negative, hence the floor of 0.
    _attackData.SetDamage(std::max(0.0f, full - leather * full));
    target->Damage(_attackData, this);

    if (!target->IsDie()) return;
    LoseTarget();
    RefreshInfoView();
}

// Every hit flashes, but one that does not come from a player ends there, without a new target or
// a panel.
void EnemyCharacter::OnDamaged(int, ICharacter* target) {
    if (_enemyModel) _enemyModel->Flash();
    auto* player = dynamic_cast<PlayableCharacter*>(target);
    if (!player) return;

    // The player may have died before the hit landed. The state machine still reacts, but has no
    // target to pursue.
    _target = player->IsDie() ? nullptr : player;
    _fsm->Damaged();
    ShowInfoView();
}

void EnemyCharacter::OnDie() {
    ShowAlert(false);
    _coActiveModel.Stop();  // Killed as it respawns, it must not stand up after all.
    _fsm->Die();
    _target = nullptr;
    // It comes back on with the next walking or stopping order, or when `Invoke_SetActiveModel`
    // shows the model again.
    if (_agent) _agent->SetEnabled(false);
    if (_enemyInfoView) _enemyInfoView->Hide();
    if (_gunController) _gunController->SetOutline(false);
    AudioHelper::PlaySFX(_deadSFX, DEATH_VOLUME);

    // Listeners find the enemy already without a target, with its agent off and its state machine
    // told.
    OnDieEvent().Raise(this);
    EmitDropItem();
    // One death counts twice: as a kill of any enemy, and as a kill of this `_type`.
    EventCollector::AddEventCount(EGlobalEventType::Kill, 1, 0);
    EventCollector::AddEventCount(EGlobalEventType::Kill_SpecificEnemy, 1, static_cast<int>(_type));
}

void EnemyCharacter::EmitDropItem() {
    // This also ends the method before the treasure box, so an enemy without drops leaves neither.
    if (!_enemyStatData || _enemyStatData->DropItemList().empty()) {
        LOG.Error("dropItemList가 null이거나 Count가 0입니다.");
        return;
    }
    const Vector3 position = GetTransform().Position();
    const Vector3 center = _resourceTf ? _resourceTf->Position() : position;
    for (const DropItemInfo& drop : _enemyStatData->DropItemList()) DropItemEmitter::EmitItemAsCornShape(drop, center);

    // Every enemy asks; the tables decide who leaves a box.
    TreasureBoxManager::RegenTreasureBox(EConditionType::BossKill, position, ID());
    if (TreasureBoxObject* box = TreasureBoxManager::TryGetTreasureBoxObj(EConditionType::BossKill, ID())) {
        DropItemEmitter::EmitItemPositionOnly(box, center);
    }
}

// Walking

bool EnemyCharacter::IsArrived() {
    if (!_agent || !_agent->IsActiveAndEnabled()) return false;
    // No limit on the distance here, unlike the walking orders: an enemy far off the mesh is put
    // back on it, however far that is.
    if (!TryPutOnMesh(std::numeric_limits<float>::infinity(), "IsArrived")) return false;
    if (_agent->PathPending() || _agent->HasPath()) return false;
    return _agent->Velocity() == Math::ZERO;
}

// With 12 ordered and 3 left, the result is 1 - 3 / 12 = 0.75. The test of `_destDist` also
// prevents a division by zero.
float EnemyCharacter::RemainingDistPercentage() {
    return _agent && _destDist > 0.0f ? 1.0f - _agent->RemainingDistance() / _destDist : 0.0f;
}

void EnemyCharacter::MoveDestination(EEnemyAIStateType type, Vector3 destination, float moveSpeed) {
    if (!TryReadyAgent(type, "MoveDestination")) return;
    // Lifts the halt that `StopMovement` leaves; without this a new destination would not set the
    // agent walking.
    _agent->SetStopped(false);

    const auto reachable = Navigation::SamplePosition(destination, NAVMESH_SAMPLEPOS_MAX_DIST + SAMPLE_TOLERANCE);
    // The speed, the destination and `_destDist` stay as the last successful order set them.
    if (!reachable) return ReportOffMesh("MoveDestination");
    _agent->SetSpeed(moveSpeed);
    _agent->SetDestination(*reachable);
    _destDist = glm::distance(GetTransform().Position(), destination);
}

// Readying comes first, so even a stop switches the agent on and may move it onto the mesh. The
// speed of 0 lasts until `MoveDestination` sets another.
void EnemyCharacter::StopMovement(EEnemyAIStateType type) {
    if (!TryReadyAgent(type, "StopMovement") || _agent->IsStopped()) return;
    _agent->SetSpeed(0.0f);
    _agent->SetStopped(true);
}

// Lands on the mesh point nearest to `pos`, within `NAVMESH_SAMPLEPOS_MAX_DIST`. With none there,
// the enemy stays where it is.
void EnemyCharacter::Warp(Vector3 pos) {
    if (!_agent) {
        LOG.Error("이름 : {0}, _agent가 null입니다. Enemy 초기화를 확인해주세요.", GetObject().Name());
    } else if (const auto place = Navigation::SamplePosition(pos, NAVMESH_SAMPLEPOS_MAX_DIST)) {
        _agent->Warp(*place);
    } else {
        LOG.Error("이름 : {0}, 이동할 근처 지점이 없습니다. position : {1}", GetObject().Name(),
                  fmt::format("({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z));
    }
}

bool EnemyCharacter::TryReadyAgent(EEnemyAIStateType type, std::string_view funcName) {
    if (!_agent) {
        ReportMissingAgent(type, funcName);
        return false;
    }
    // Before the mesh test, because death and a hidden model leave the agent switched off.
    _agent->SetEnabled(true);
    return TryPutOnMesh(NAVMESH_SAMPLEPOS_MAX_DIST, funcName);
}

// Needs a non-null `_agent`, which both callers have tested. The search starts from the enemy's
// own position, and a refused warp also counts as failure.
bool EnemyCharacter::TryPutOnMesh(float maxDistance, std::string_view funcName) {
    if (_agent->IsOnMesh()) return true;
    if (const auto place = Navigation::SamplePosition(GetTransform().Position(), maxDistance)) {
        return _agent->Warp(*place);
    }
    ReportOffMesh(funcName);
    return false;
}

void EnemyCharacter::ReportMissingAgent(EEnemyAIStateType type, std::string_view funcName) const {
    LOG.GetFuncPrinter(funcName).Error("이름 : {0}, 상태 : {1}, {2}가 null입니다. Enemy 초기화를 확인해주세요.",
                                       GetObject().Name(), type, "_agent");
}

void EnemyCharacter::ReportOffMesh(std::string_view funcName) const {
    LOG.GetFuncPrinter(funcName).Error(
        "이름 : {0}, _agent가 NavMesh 위에 있지 않습니다. 오브젝트 배치 및 NavMesh를 확인해주세요.",
        GetObject().Name());
}

// The model

Transform* EnemyCharacter::CenterTf() const {
    return _enemyModel ? _enemyModel->CenterTf() : nullptr;
}

Transform* EnemyCharacter::PointerTf() const {
    return _enemyModel ? _enemyModel->PointerTf() : nullptr;
}

void EnemyCharacter::MoveModelLocalPos(Vector3 pos) {
    if (_enemyModel) _enemyModel->GetTransform().SetLocalPosition(pos);
}

// Without a model or an agent nothing changes but the log.
void EnemyCharacter::SetActiveModel(EEnemyAIStateType type, bool isActive, float delay) {
    if (!_enemyModel) {
        LOG.Error("이름 : {0}, 상태 : {1}, {2}이 null입니다. Enemy 초기화를 확인해주세요.", GetObject().Name(), type,
                  "_enemyModel");
    } else if (!_agent) {
        ReportMissingAgent(type, "SetActiveModel");
    } else if (!GetObject().IsActiveInScene()) {
        // An inactive object cannot run a routine, so the change happens at once and `delay` is
        // ignored.
        Invoke_SetActiveModel(isActive);
    } else {
        _coActiveModel = StartRoutine(Co_ActiveModel(isActive, delay));
    }
}

// If `OnDie` or `OnDisable` stops it during the wait, the change does not happen.
Routine EnemyCharacter::Co_ActiveModel(bool isActive, float delay) {
    co_await Seconds(delay);
    Invoke_SetActiveModel(isActive);
}

void EnemyCharacter::Invoke_SetActiveModel(bool isActive) {
    if (_agent) _agent->SetEnabled(isActive);
    if (_gunController) _gunController->SetOutline(isActive);
    if (_enemyModel) _enemyModel->SetActiveModel(isActive);
    // Last, because when `Co_ActiveModel` calls this, the handle is that of the routine still
    // running.
    _coActiveModel = nullptr;
}

// The state makes no difference to the clip, so both animation orders of the interface end in
// `PlayAnim`.
void EnemyCharacter::PlayAnimation(EEnemyAIStateType, const AnimData& animData) {
    PlayAnim(animData);
}

void EnemyCharacter::PlayAnim(const AnimData& animData) {
    if (_enemyModel) _enemyModel->Animate(animData);
}

int EnemyCharacter::CurrAnimHash() const {
    return _enemyModel ? _enemyModel->CurrAnimHash() : 0;
}

float EnemyCharacter::CurrAnimNormalizedTime() const {
    return _enemyModel ? _enemyModel->CurrAnimNormalizedTime() : 0.0f;
}

void EnemyCharacter::ResetAnimSpeed() {
    if (_enemyModel) _enemyModel->ResetAnimSpeed();
}

void EnemyCharacter::ChangeAnimLength(int animStateHash, float length) {
    if (_enemyModel) _enemyModel->ChangeAnimLength(animStateHash, length);
}

void EnemyCharacter::PlayAttackPs() {
    if (_attackPs) _attackPs->Play();
}

void EnemyCharacter::StopAttackPs() {
    if (_attackPs) _attackPs->Stop();
}

// The info panel

void EnemyCharacter::ShowInfoView() {
    if (!_enemyInfoView) {
        auto* panel = dynamic_cast<EnemyInfoPanelPoolObj*>(UIPool::Get(EUIPoolType::Pool_EnemyInfoPanel));
        // No panel to be had: the enemy fights on without one, and the next hit by the player asks
        // again.
        if (!panel) return;
        panel->SetParentAndScale(_infoViewRootTf, _infoViewHeightOffsetPerCamHeight);
        _enemyInfoView = panel->GetEnemyInfoView();
        // When the panel hides, the enemy forgets it, and a later hit takes a new one from the
        // pool.
        if (_enemyInfoView) _enemyInfoView->OnHide.Add(this, &EnemyCharacter::DeallocateEnemyInfoView);
    }
    RefreshInfoView();
}

// Does nothing without a panel, so healing and fighting can call it freely.
void EnemyCharacter::RefreshInfoView() const {
    if (!_enemyInfoView || !_enemyStatData) return;
    // Not const, because `DropItemList` looks its list up on first use and keeps it.
    EnemyStatData& stat = *_enemyStatData;
    _enemyInfoView->SetInfo(stat.Percent(), stat.Damage_Min(), stat.Damage_Max(), &stat.DropItemList());
}

// The handler goes before the reference, because the pooled panel may next serve another enemy,
// and its hiding must not reach this one.
void EnemyCharacter::DeallocateEnemyInfoView() {
    if (_enemyInfoView) _enemyInfoView->OnHide.Remove(this, &EnemyCharacter::DeallocateEnemyInfoView);
    _enemyInfoView = nullptr;
}

}  // namespace Tarnwick
