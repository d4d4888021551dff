/*
 * Declares the timed and the endless idle. Both inherit the helper base privately, so a caller
 * works through the idle interface: Init, then StartIdle, then CheckIdleDone until it returns
 * true.
 */
#pragma once

#include "characters/enemy_ai/strategies/enemy_strategy.h"

namespace Tarnwick {

/// Looks around for a fixed time.
class EnemyStrategy_DurationIdle final : public IEnemyStrategy_Idle, private EnemyStrategy {
public:
    EnemyStrategy_DurationIdle() : EnemyStrategy(EEnemyAIStateType::Idle, "EnemyStrategy_DurationIdle") {}

    void Init(int id, const EnemyAIStateInitField& initField) override;
    void StartIdle() override;
    void FinishIdle() override;
    bool CheckIdleDone() override;

private:
    static constexpr float DEFAULT_DURATION = 1.0f;

    // Stays at one second when Init gets no data for the state.
    float _duration = DEFAULT_DURATION;
    // Zero until StartIdle runs; an earlier check would measure from the clock's zero.
    double _startStateTime = 0.0;
};

/// Stands until something happens.
class EnemyStrategy_NonStopIdle final : public IEnemyStrategy_Idle, private EnemyStrategy {
public:
    EnemyStrategy_NonStopIdle() : EnemyStrategy(EEnemyAIStateType::Idle, "EnemyStrategy_NonStopIdle") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    void StartIdle() override;
    void FinishIdle() override {}
    bool CheckIdleDone() override { return false; }
};

}  // namespace Tarnwick
