#pragma once

#include <cstddef>

#include "characters/enemy_ai/path_helper.h"
#include "characters/enemy_ai/strategies/enemy_strategy.h"

namespace Tarnwick {

/// Walks to a random point within `style_value` of its home.
class EnemyStrategy_AreaMove final : public IEnemyStrategy_Move, private EnemyStrategy {
public:
    EnemyStrategy_AreaMove() : EnemyStrategy(EEnemyAIStateType::Move, "EnemyStrategy_AreaMove") {}

    void Init(int id, const EnemyAIStateInitField& initField, StartRoutine, StopRoutine) override;
    void StartMove() override;
    void StopMove() override {}
    bool CheckMoveDone() override { return RestIfArrived(); }

private:
    static constexpr float DEFAULT_AREA_RADIUS = 3.0f;

    float _areaRadius = DEFAULT_AREA_RADIUS;
};

/// Walks round the enemy's path, one point a visit. Without a path it stays where it is.
class EnemyStrategy_PathMove final : public IEnemyStrategy_Move, private EnemyStrategy {
public:
    EnemyStrategy_PathMove() : EnemyStrategy(EEnemyAIStateType::Move, "EnemyStrategy_PathMove") {}

    void Init(int id, const EnemyAIStateInitField& initField, StartRoutine, StopRoutine) override;
    void StartMove() override;
    void StopMove() override {}
    bool CheckMoveDone() override;

private:
    Path _path;
    std::size_t _pathIndex = 0;
};

/// Never walks.
class EnemyStrategy_NonMove final : public IEnemyStrategy_Move {
public:
    void Init(int, const EnemyAIStateInitField&, StartRoutine, StopRoutine) override {}
    void StartMove() override {}
    void StopMove() override {}
    bool CheckMoveDone() override { return true; }
};

}  // namespace Tarnwick
