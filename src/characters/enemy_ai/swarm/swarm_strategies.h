#pragma once

#include "characters/enemy_ai/strategies/death_strategies.h"
#include "characters/enemy_ai/strategies/enemy_strategy.h"

// How the members of a swarm spend their calm time. One that was never given a slot takes its home for it.

namespace Tarnwick {

/// Looks around until the swarm moves on.
class EnemyStrategy_SwarmIdle final : public IEnemyStrategy_Idle, private EnemyStrategy {
public:
    EnemyStrategy_SwarmIdle() : EnemyStrategy(EEnemyAIStateType::Idle, "EnemyStrategy_SwarmIdle") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    void StartIdle() override { LookAround(); }
    void FinishIdle() override {}
    bool CheckIdleDone() override { return false; }
};

/// Walks to its slot after a random delay, so that the members set off one by one. The swarm ends the move.
class EnemyStrategy_SwarmMove final : public IEnemyStrategy_Move, private EnemyStrategy {
public:
    EnemyStrategy_SwarmMove() : EnemyStrategy(EEnemyAIStateType::Move, "EnemyStrategy_SwarmMove") {}

    void Init(int id, const EnemyAIStateInitField& initField, StartRoutine startRoutine,
              StopRoutine stopRoutine) override;
    void StartMove() override;
    void StopMove() override;
    bool CheckMoveDone() override { return false; }

private:
    static constexpr float DEFAULT_DELAY_TIME = 2.0f;

    Engine::Routine Co_Move(float delay);

    StartRoutine _startRoutine;
    StopRoutine _stopRoutine;
    Engine::RoutineHandle _coMove;
};

/// Reappears at its slot, wherever the swarm is by then.
class EnemyStrategy_SwarmRegen final : public EnemyStrategy_DelayRegen {
public:
    EnemyStrategy_SwarmRegen() : EnemyStrategy_DelayRegen("EnemyStrategy_SwarmRegen") {}

    bool CheckRegenDone() override;

private:
    Engine::Vector3 RegenPos() const override;
    Engine::Vector3 DefaultTimerPos() const override;
};

/// Walks back to its slot.
class EnemyStrategy_SwarmReturn final : public IEnemyStrategy_Return, private EnemyStrategy {
public:
    EnemyStrategy_SwarmReturn() : EnemyStrategy(EEnemyAIStateType::Return, "EnemyStrategy_SwarmReturn") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    void Return() override;
    bool CheckReturnDone() override { return RestIfArrived(); }
};

}  // namespace Tarnwick
