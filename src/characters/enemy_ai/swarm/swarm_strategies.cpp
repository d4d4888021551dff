/*
 * Sends a swarm member to its formation slot in calm moves, on return and on respawn. The slot is
 * read when it is needed, because the formation jumps on while members are busy.
 */
#include "characters/enemy_ai/swarm/swarm_strategies.h"

#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

namespace {

Vector3 SlotPosition(const IEnemyActions& member) {
    const Transform* formation = member.Formation();
    return formation ? formation->Position() : member.OriginPos();
}

}  // namespace

void EnemyStrategy_SwarmMove::Init(int id, const EnemyAIStateInitField& initField, StartRoutine startRoutine,
                                   StopRoutine stopRoutine) {
    Bind(id, initField);
    _startRoutine = std::move(startRoutine);
    _stopRoutine = std::move(stopRoutine);
}

void EnemyStrategy_SwarmMove::StartMove() {
    // A second start during the delay is ignored, so a member never has two walks pending.
    if (_coMove.IsRunning() || !Actions().Formation()) return;

    PlayStand();
    // Without a way to start a coroutine the member sets off with no delay.
    if (!_startRoutine) return WalkTo(SlotPosition(Actions()));

    // The order is given now and held, or the swarm would take a member that still waits for one that has arrived.
    MoveTo(SlotPosition(Actions()));
    Stop();
    _coMove = _startRoutine(Co_Move(Random::Range(0.0f, DEFAULT_DELAY_TIME)));
}

void EnemyStrategy_SwarmMove::StopMove() {
    if (!_coMove.IsRunning() || !_stopRoutine) return;
    Stop();
    // The handle is emptied before the call, so the member no longer counts as waiting while its
    // routine is stopped.
    _stopRoutine(std::exchange(_coMove, nullptr));
    PlayRest();
}

Routine EnemyStrategy_SwarmMove::Co_Move(float delay) {
    co_await Seconds(delay);
    // Reads the slot anew, since the formation may have moved during the delay.
    WalkTo(SlotPosition(Actions()));
}

bool EnemyStrategy_SwarmRegen::CheckRegenDone() {
    if (!EnemyStrategy_DelayRegen::CheckRegenDone()) return false;
    OwnerTf().SetPosition(RegenPos());
    return true;
}

Vector3 EnemyStrategy_SwarmRegen::RegenPos() const {
    return SlotPosition(Actions());
}

Vector3 EnemyStrategy_SwarmRegen::DefaultTimerPos() const {
    return OwnerTf().Position();
}

void EnemyStrategy_SwarmReturn::Return() {
    WalkTo(SlotPosition(Actions()));
}

}  // namespace Tarnwick
