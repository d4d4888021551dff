/*
 * Implements the enemy's states, which pass their work to a strategy and decide when to ask for
 * the next state. _Init picks the strategy, _Start sets it going, and _Update polls it until it
 * reports the end and ChangeState asks for a natural change. Dead is the exception: it asks as
 * soon as it has started. Where a strategy has to be told that its state is over, _Finish does so.
 */
#include "characters/enemy_ai/enemy_ai_states.h"

#include "characters/enemy_ai/strategies/battle_strategies.h"
#include "characters/enemy_ai/strategies/chase_strategies.h"
#include "characters/enemy_ai/strategies/death_strategies.h"
#include "characters/enemy_ai/strategies/flee_strategies.h"
#include "characters/enemy_ai/strategies/idle_strategies.h"
#include "characters/enemy_ai/strategies/move_strategies.h"
#include "characters/enemy_ai/strategies/return_strategies.h"
#include "characters/enemy_ai/swarm/swarm_strategies.h"
#include "data/records/ai_records.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Log;
using Engine::Text::Format;

namespace {

// Seconds between the end of the respawn wait and the strategy's Regen call.
constexpr float REAPPEAR_DELAY = 0.1f;

}  // namespace

template <class Strategy>
void EnemyAIStrategyState<Strategy>::_Init(const std::any& initParam) {
    // The base fills _initField, so it has to run first; if it fails, the field is null and no
    // strategy is chosen.
    EnemyAIState::_Init(initParam);
    const AIStateData* data = _initField ? FindStateData(ID(), ClassName(), "_Init") : nullptr;
    if (!data) return;

    // A swarm strategy takes precedence and ignores the style. Dead, Chase, Battle and Flee offer
    // none, so there a swarm member falls back to the style of its row.
    _strategy = _initField->Actions().IsInSwarm() ? GetStrategyInSwarm() : nullptr;
    if (!_strategy) _strategy = GetStrategy(data->style);
    if (!_strategy) {
        Log::Error(Format("[{0} - {1}] {2}에 해당하는 strategy가 없습니다.", ClassName(), "_Init", data->style));
        return;
    }

    // Move strategies take two more arguments, with which they can start and stop routines on this
    // state. It must be if constexpr: with a plain if, both calls would have to compile for each
    // strategy type.
    if constexpr (std::is_same_v<Strategy, IEnemyStrategy_Move>) {
        _strategy->Init(
            ID(), *_initField, [this](Engine::Routine routine) { return StartCoroutine(std::move(routine)); },
            [this](const Engine::RoutineHandle& handle) { StopCoroutine(handle); });
    } else {
        _strategy->Init(ID(), *_initField);
    }
}

template <class Strategy>
bool EnemyAIStrategyState<Strategy>::CheckStrategy(std::string_view funcName) const {
    if (!_strategy) Log::Error(Format("[{0} - {1}] _strategy가 null입니다.", ClassName(), funcName));
    return _strategy != nullptr;
}

template <class Strategy>
std::string EnemyAIStrategyState<Strategy>::ClassName() const {
    return Format("EnemyAIState_{0}", StateKey());
}

// Idle

EnemyAIState_Idle::EnemyAIState_Idle(int id) : EnemyAIStrategyState(EEnemyAIStateType::Idle, id) {}

auto EnemyAIState_Idle::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_IdleType;
    // The style is a bare number from the data, so it may match no enumerator. Null is then
    // returned and _Init logs it; the same holds for the other states.
    switch (static_cast<EEnemyStrategy_IdleType>(style)) {
        case DurationIdle: return std::make_unique<EnemyStrategy_DurationIdle>();
        case NonStopIdle: return std::make_unique<EnemyStrategy_NonStopIdle>();
        default: return nullptr;
    }
}

auto EnemyAIState_Idle::GetStrategyInSwarm() const -> StrategyPtr {
    return std::make_unique<EnemyStrategy_SwarmIdle>();
}

void EnemyAIState_Idle::_Start(EEnemyAIStateType, const std::any&) {
    if (_strategy) _strategy->StartIdle();
}

void EnemyAIState_Idle::_Finish(EEnemyAIStateType) {
    if (_strategy) _strategy->FinishIdle();
}

void EnemyAIState_Idle::_Update() {
    // IsRunning covers both a missing strategy and a wait in progress. Once ChangeState has
    // started the readiness wait, the strategy is not polled again until that wait ends.
    if (IsRunning() && _strategy->CheckIdleDone()) ChangeState();
}

// Move

EnemyAIState_Move::EnemyAIState_Move(int id) : EnemyAIStrategyState(EEnemyAIStateType::Move, id) {}

auto EnemyAIState_Move::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_MoveType;
    switch (static_cast<EEnemyStrategy_MoveType>(style)) {
        case AreaMove: return std::make_unique<EnemyStrategy_AreaMove>();
        case PathMove: return std::make_unique<EnemyStrategy_PathMove>();
        case NonMove: return std::make_unique<EnemyStrategy_NonMove>();
        default: return nullptr;
    }
}

auto EnemyAIState_Move::GetStrategyInSwarm() const -> StrategyPtr {
    return std::make_unique<EnemyStrategy_SwarmMove>();
}

void EnemyAIState_Move::_Start(EEnemyAIStateType, const std::any&) {
    if (CheckStrategy("_Start")) _strategy->StartMove();
}

void EnemyAIState_Move::_Finish(EEnemyAIStateType) {
    if (CheckStrategy("_Finish")) _strategy->StopMove();
}

void EnemyAIState_Move::_Update() {
    if (IsRunning() && _strategy->CheckMoveDone()) ChangeState();
}

// Dead

EnemyAIState_Dead::EnemyAIState_Dead(int id) : EnemyAIStrategyState(EEnemyAIStateType::Dead, id) {}

auto EnemyAIState_Dead::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_DeadType;
    switch (static_cast<EEnemyStrategy_DeadType>(style)) {
        case NormalDead: return std::make_unique<EnemyStrategy_NormalDead>();
        default: return nullptr;
    }
}

void EnemyAIState_Dead::_Start(EEnemyAIStateType, const std::any&) {
    if (!_strategy) return;
    _strategy->Dead();
    // Dead has no _Update, so this is its single request for Regen. The readiness time of its row
    // is how long it stays in Dead before that.
    ChangeState();
}

// Regen

EnemyAIState_Regen::EnemyAIState_Regen(int id) : EnemyAIStrategyState(EEnemyAIStateType::Regen, id) {}

auto EnemyAIState_Regen::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_RegenType;
    switch (static_cast<EEnemyStrategy_RegenType>(style)) {
        case DelayRegen: return std::make_unique<EnemyStrategy_DelayRegen>();
        default: return nullptr;
    }
}

auto EnemyAIState_Regen::GetStrategyInSwarm() const -> StrategyPtr {
    return std::make_unique<EnemyStrategy_SwarmRegen>();
}

void EnemyAIState_Regen::_Start(EEnemyAIStateType preStateKey, const std::any&) {
    if (!CheckStrategy("_Start")) return;
    // An enemy that has just died starts a new wait. One put straight into Regen, for example from
    // Idle by EnemyAIFSM::Regen, takes the other branch, after SetRegenTime has been given the
    // time already gone.
    if (preStateKey == EEnemyAIStateType::Dead) {
        _strategy->StartRegen();
    } else {
        _strategy->LoadRegen();
    }
}

void EnemyAIState_Regen::_Update() {
    if (!IsRunning() || !_strategy->CheckRegenDone()) return;
    // Hit points come back before the state is left, so the enemy does not go into Idle or Move
    // without them.
    _initField->Stat().RestoreHP();
    // Runs beside the readiness wait. With a readiness time of 0, ChangeState leaves Regen at once
    // and the strategy's Regen follows 0.1 seconds after the hit points.
    _coRegen = StartCoroutine(Co_Regen());
    ChangeState();
}

void EnemyAIState_Regen::SetRegenTime(float time) {
    if (_strategy) _strategy->SetRegenTime(time);
}

void EnemyAIState_Regen::StopWaits() {
    EnemyAIState::StopWaits();
    // An enemy may have left Regen and died again before the 0.1 seconds are over; the strategy's
    // Regen must not then run on a dead enemy.
    ReleaseCoroutine(_coRegen);
}

Engine::Routine EnemyAIState_Regen::Co_Regen() {
    co_await Engine::Seconds(REAPPEAR_DELAY);
    _strategy->Regen();
}

// Return

EnemyAIState_Return::EnemyAIState_Return(int id) : EnemyAIStrategyState(EEnemyAIStateType::Return, id) {}

auto EnemyAIState_Return::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_ReturnType;
    switch (static_cast<EEnemyStrategy_ReturnType>(style)) {
        case OriginPosReturn: return std::make_unique<EnemyStrategy_OriginPosReturn>();
        case NonReturn: return std::make_unique<EnemyStrategy_NonReturn>();
        default: return nullptr;
    }
}

auto EnemyAIState_Return::GetStrategyInSwarm() const -> StrategyPtr {
    return std::make_unique<EnemyStrategy_SwarmReturn>();
}

void EnemyAIState_Return::_Start(EEnemyAIStateType, const std::any&) {
    if (CheckStrategy("_Start")) _strategy->Return();
}

void EnemyAIState_Return::_Update() {
    if (IsRunning() && _strategy->CheckReturnDone()) ChangeState();
}

// Chase

EnemyAIState_Chase::EnemyAIState_Chase(int id) : EnemyAIStrategyState(EEnemyAIStateType::Chase, id) {}

auto EnemyAIState_Chase::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_ChaseType;
    switch (static_cast<EEnemyStrategy_ChaseType>(style)) {
        case NonStopChaseByTarget: return std::make_unique<EnemyStrategy_NonStopChaseByTarget>();
        case NonStopChaseByDamaged: return std::make_unique<EnemyStrategy_NonStopChaseByDamaged>();
        case NonMoveChaseByTarget: return std::make_unique<EnemyStrategy_NonMoveChaseByTarget>();
        default: return nullptr;
    }
}

void EnemyAIState_Chase::_Start(EEnemyAIStateType preStateKey, const std::any&) {
    if (!_strategy) return;
    // The changer's table also allows a forced change to Chase, which skips the test in
    // CanStartState, so the test is made here again.
    if (_strategy->CanStartChase()) {
        _strategy->Chase();
    } else {
        // Goes back without the readiness time: an enemy that came from Move asks for Move, which
        // the changer allows from Chase.
        ChangeStateForced(preStateKey);
    }
}

void EnemyAIState_Chase::_Finish(EEnemyAIStateType) {
    // May be called without a Chase before it, when _Start turned back.
    if (_strategy) _strategy->StopChase();
}

void EnemyAIState_Chase::_Update() {
    if (IsRunning() && _strategy->CheckChaseDone()) ChangeState();
}

// Battle

EnemyAIState_Battle::EnemyAIState_Battle(int id) : EnemyAIStrategyState(EEnemyAIStateType::Battle, id) {}

auto EnemyAIState_Battle::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_BattleType;
    switch (static_cast<EEnemyStrategy_BattleType>(style)) {
        case NormalBattle: return std::make_unique<EnemyStrategy_NormalBattle>();
        case FixedPosBattle: return std::make_unique<EnemyStrategy_FixedPosBattle>();
        case PatternBattle: return std::make_unique<EnemyStrategy_Battle_Pattern>();
        default: return nullptr;
    }
}

void EnemyAIState_Battle::_Start(EEnemyAIStateType, const std::any&) {
    if (_strategy) _strategy->StartBattle();
}

void EnemyAIState_Battle::_Finish(EEnemyAIStateType) {
    if (_strategy) _strategy->EndBattle();
}

void EnemyAIState_Battle::_Update() {
    // The sense is reversed here: true from TryBattle keeps the battle going, false ends it, and
    // the natural change from Battle is Return.
    if (IsRunning() && !_strategy->TryBattle()) ChangeState();
}

// Flee

EnemyAIState_Flee::EnemyAIState_Flee(int id) : EnemyAIStrategyState(EEnemyAIStateType::Flee, id) {}

auto EnemyAIState_Flee::GetStrategy(int style) const -> StrategyPtr {
    using enum EEnemyStrategy_FleeType;
    switch (static_cast<EEnemyStrategy_FleeType>(style)) {
        case DurationFleeByTarget: return std::make_unique<EnemyStrategy_DurationFleeByTarget>();
        case DurationFleeByDamaged: return std::make_unique<EnemyStrategy_DurationFleeByDamaged>();
        default: return nullptr;
    }
}

void EnemyAIState_Flee::_Start(EEnemyAIStateType preStateKey, const std::any&) {
    if (!_strategy) return;
    // As in Chase, a refused start forces the previous state. From Idle that passes, since the
    // changer lists Idle under Flee.
    if (_strategy->CanStartFlee()) {
        _strategy->StartFlee();
    } else {
        ChangeStateForced(preStateKey);
    }
}

void EnemyAIState_Flee::_Finish(EEnemyAIStateType nextStateKey) {
    // The strategy is told whether death ended the flight: true when the next state is Dead, false
    // when it is Return or Chase.
    if (_strategy) _strategy->FinishFlee(nextStateKey == EEnemyAIStateType::Dead);
}

void EnemyAIState_Flee::_Update() {
    if (IsRunning() && _strategy->CheckFleeDone()) ChangeState();
}

}  // namespace Tarnwick
