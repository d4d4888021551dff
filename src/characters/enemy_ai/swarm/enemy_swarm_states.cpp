/*
 * Times a swarm's rest and ends its march when a member arrives. Both states order the members on
 * entry and ask for the next state from their update.
 */
#include "characters/enemy_ai/swarm/enemy_swarm_states.h"

#include "characters/enemy_ai/path_helper.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Time;

namespace {

constexpr Quillane::LogClassPrinter LOG("EnemySwarmState", "9271d4");

}  // namespace

void EnemySwarmState::_Init(const std::any& initParam) {
    // The cast needs the exact type, const included; a pointer to non-const would come out as
    // null.
    const auto* initField = std::any_cast<const EnemySwarmStateInitField*>(&initParam);
    _initField = initField ? *initField : nullptr;
    if (!_initField) LOG.Error("initParam이 null입니다. 상태 초기화 파라미터를 확인하세요.");
}

void EnemySwarmState_Idle::_Start(EEnemySwarmStateType, const std::any&) {
    _startIdleTime = Time::Scaled();
    Actions().SetSwarmState(EEnemySwarmStateType::Idle);
}

void EnemySwarmState_Idle::_Update() {
    if (Time::Scaled() - _startIdleTime >= Actions().IdleDuration()) ChangeState();
}

void EnemySwarmState_Move::_Start(EEnemySwarmStateType, const std::any&) {
    Actions().SetSwarmState(EEnemySwarmStateType::Move);
    StartCoroutine(Co_WaitForOrders());
}

void EnemySwarmState_Move::_Finish(EEnemySwarmStateType) {
    // Cleared on exit, or the next march would count arrivals before its own delay has passed.
    _isChanging = false;
    const Path* path = Actions().OwnPath();
    if (!path || path->Points().empty()) {
        LOG.Error("Path is null");
        return;
    }
    // Steps before use: with three points the formation goes to 1, 2, 0, and the next march heads
    // there.
    _pathIndex = (_pathIndex + 1) % path->Points().size();
    Actions().SetPoint(*path->Points()[_pathIndex]);
}

void EnemySwarmState_Move::_Update() {
    if (_isChanging && Actions().IsArrived()) ChangeState();
}

Engine::Routine EnemySwarmState_Move::Co_WaitForOrders() {
    co_await Engine::Seconds(WAIT_DEALY_TIME);
    _isChanging = true;
}

}  // namespace Tarnwick
