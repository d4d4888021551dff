/*
 * Keeps the enemy's current state and picks the next one. A state that is done gets a draw from
 * NATURAL_CHANGES, a request that names its target is checked against FORCED_CHANGES, and events
 * such as a death or a noticed target follow the rules in their own methods and skip both tables.
 * The machine is moved through the callbacks given to Init, which must be set before a change can
 * take effect.
 */
#include "characters/enemy_ai/enemy_ai_state_changer.h"

#include <algorithm>
#include <utility>

#include "characters/enemy_ai/state_table.h"

namespace Tarnwick {

using Engine::Log;
using Engine::Text::Format;
using enum EEnemyAIStateType;

namespace {

const StateTable<EEnemyAIStateType> NATURAL_CHANGES = {
    {Unknown, {Idle}},      {Idle, {Move}},    {Move, {Move, Idle}}, {Dead, {Regen}},  {Regen, {Idle, Move}},
    {Return, {Idle, Move}}, {Chase, {Battle}}, {Battle, {Return}},   {Flee, {Return}},
};

// Chase and Flee list Idle and Move because a start that is refused sends the enemy back to the
// state it came from. There is no row for Unknown, so nothing can be forced before the first
// state.
const StateTable<EEnemyAIStateType> FORCED_CHANGES = {
    {Idle, {Move, Dead, Chase, Flee}},
    {Move, {Move, Idle, Dead, Chase, Flee}},
    {Dead, {Regen}},
    {Regen, {Idle, Move}},
    {Return, {Idle, Move, Dead, Chase, Flee}},
    {Chase, {Battle, Return, Dead, Idle, Move}},
    {Battle, {Return, Dead}},
    {Flee, {Return, Dead, Idle, Move}},
};

}  // namespace

void EnemyAIStateChanger::Init(Change onChangeState, ChangeWithReadiness onChangeStateWithReadiness,
                               Test onCheckExistState, Test onCanStartState) {
    _onChangeState = std::move(onChangeState);
    _onChangeStateWithReadiness = std::move(onChangeStateWithReadiness);
    _onCheckExistState = std::move(onCheckExistState);
    _onCanStartState = std::move(onCanStartState);
}

bool EnemyAIStateChanger::IsOutOfPlay() const {
    return _currentState == Dead || _currentState == Regen;
}

void EnemyAIStateChanger::ChangeStateByCurrentState() {
    if (const auto next = DrawNextState(NATURAL_CHANGES, _currentState, "EnemyAIStateChanger")) {
        Switch(*next);
        Record(*next);
    }
}

void EnemyAIStateChanger::ChangeStateForced(EEnemyAIStateType targetType) {
    if (targetType == _currentState) return;

    const auto row = FORCED_CHANGES.find(_currentState);
    if (row == FORCED_CHANGES.end() || std::ranges::find(row->second, targetType) == row->second.end()) {
        Log::Error(Format("[EnemyAIStateChanger - ChangeStateForced] {0}에서 {1}(으)로 변경할 수 없습니다.",
                          _currentState, targetType));
        return;
    }
    Switch(targetType);
    Record(targetType);
}

bool EnemyAIStateChanger::TryChangeStateByExist(EEnemyAIStateType type) {
    // The existence test comes first, since the start test logs an error for a state that the
    // enemy lacks.
    if (!Exists(type) || !_onCanStartState || !_onCanStartState(type)) return false;
    RecordAndSwitch(type);
    return true;
}

void EnemyAIStateChanger::ChangeStateOnTrigger() {
    if (IsOutOfPlay() || _currentState == Battle) return;
    if (!TryChangeStateByExist(Chase)) TryChangeStateByExist(Flee);
}

void EnemyAIStateChanger::ChangeStateOnTargetLost() {
    // That leaves Chase and Battle to turn to Return. An enemy already in Return passes too, but
    // its forced change to the same state is dropped.
    if (IsOutOfPlay() || _currentState == Idle || _currentState == Move || _currentState == Flee) return;
    if (_onChangeStateWithReadiness) _onChangeStateWithReadiness(_currentState, Return);
}

void EnemyAIStateChanger::ChangeStateOnDie() {
    if (!IsOutOfPlay()) RecordAndSwitch(Dead);
}

void EnemyAIStateChanger::ChangeStateOnRegen() {
    if (!IsOutOfPlay()) RecordAndSwitch(Regen);
}

void EnemyAIStateChanger::ChangeStateBySwarm(EEnemySwarmStateType swarmType) {
    if (_currentState != Idle && _currentState != Move) return;
    if (swarmType == EEnemySwarmStateType::Idle) RecordAndSwitch(Idle);
    if (swarmType == EEnemySwarmStateType::Move) RecordAndSwitch(Move);
}

void EnemyAIStateChanger::Switch(EEnemyAIStateType type) const {
    if (_onChangeState) _onChangeState(type);
}

void EnemyAIStateChanger::Record(EEnemyAIStateType type) {
    if (Exists(type)) _currentState = type;
}

void EnemyAIStateChanger::RecordAndSwitch(EEnemyAIStateType type) {
    // Suppose Chase is entered from Move and refuses to start. It forces Move at once, which
    // passes since Chase is recorded; with Move still recorded, the request would count as no
    // change and be lost.
    Record(type);
    Switch(type);
}

}  // namespace Tarnwick
