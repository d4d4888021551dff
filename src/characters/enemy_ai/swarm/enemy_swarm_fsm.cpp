/*
 * Chooses a swarm's next state from a table and enters it. A finished state calls the function in
 * its init field, which asks the changer, and the changer calls ChangeState on the machine.
 */
#include "characters/enemy_ai/swarm/enemy_swarm_fsm.h"

#include "characters/enemy_ai/state_table.h"

namespace Tarnwick {

using enum EEnemySwarmStateType;

namespace {

const StateTable<EEnemySwarmStateType> NATURAL_CHANGES = {{Unknown, {Idle, Move}}, {Idle, {Move}}, {Move, {Idle}}};

}  // namespace

void EnemySwarmStateChanger::ChangeStateByCurrentState() {
    const auto next = DrawNextState(NATURAL_CHANGES, _currentState, "EnemySwarmStateChanger");
    if (!next || !_onChangeState) return;
    _onChangeState(*next);
    _currentState = *next;
}

void EnemySwarmFSM::Init(Engine::Component* owner, IEnemySwarmActions& actions) {
    // The states keep this pointer, so the field lives in a member and not on the stack.
    const EnemySwarmStateInitField* initField =
        &_initField.emplace(actions, [this] { _stateChanger.ChangeStateByCurrentState(); });
    Init(MakeStateSet<EnemySwarmState_Idle, EnemySwarmState_Move>(), owner, initField);

    // A fresh changer starts from Unknown, so a second Init may again begin with either state.
    _stateChanger = {};
    _stateChanger.Init([this](EEnemySwarmStateType type) { ChangeState(type); });
    _stateChanger.ChangeStateByCurrentState();
}

void EnemySwarmFSM::Release() {
    SimpleStateMachine::Release();
    _stateChanger.Release();
}

}  // namespace Tarnwick
