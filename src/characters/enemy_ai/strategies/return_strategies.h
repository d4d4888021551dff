/*
 * Offers two ways to end a return: walk to the origin and rest on arrival, or do nothing and
 * report done at the first check.
 */
#pragma once

#include "characters/enemy_ai/strategies/enemy_strategy.h"

namespace Tarnwick {

/// Walks home.
class EnemyStrategy_OriginPosReturn final : public IEnemyStrategy_Return, private EnemyStrategy {
public:
    EnemyStrategy_OriginPosReturn() : EnemyStrategy(EEnemyAIStateType::Return, "EnemyStrategy_OriginPosReturn") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    void Return() override { WalkTo(Actions().OriginPos()); }
    bool CheckReturnDone() override { return RestIfArrived(); }
};

/// Carries on from wherever it is.
class EnemyStrategy_NonReturn final : public IEnemyStrategy_Return {
public:
    void Init(int, const EnemyAIStateInitField&) override {}
    void Return() override {}
    // True at once, or the caller would wait for a walk that Return never ordered.
    bool CheckReturnDone() override { return true; }
};

}  // namespace Tarnwick
