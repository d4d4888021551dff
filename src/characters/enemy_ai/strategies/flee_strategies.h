#pragma once

#include <optional>
#include <string_view>

#include "characters/enemy_ai/strategies/enemy_strategy.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace Tarnwick {

/// Runs straight away from the target, turning back at obstacles, for at least `duration` and for as long as the
/// target stays near. Its two kinds differ in when they start.
class EnemyStrategy_DurationFlee : public IEnemyStrategy_Flee, protected EnemyStrategy {
public:
    void Init(int id, const EnemyAIStateInitField& initField) override;
    void StartFlee() override;
    void FinishFlee(bool isDie) override;
    bool CheckFleeDone() override;

protected:
    explicit EnemyStrategy_DurationFlee(std::string_view className)
        : EnemyStrategy(EEnemyAIStateType::Flee, className) {}

private:
    static constexpr std::string_view STRING_ENEMY_OBSTACLE = "EnemyObstacle";
    /// The share of a run after which the next is ordered, so that it never slows down.
    static constexpr float ARRIVED_DIST_PERCENT = 0.9f;
    /// The length of a run, and of the look ahead for obstacles.
    static constexpr float FLEE_POS_FACTOR = 10.0f;
    static constexpr float DEFAULT_DURATION = 1.0f;

    /// Aims and orders the next run.
    void Flee();

    Engine::Ref<Engine::Transform> _targetTf;
    Engine::LayerMask _obstacleLayer;  ///< Empty if there is no such layer.
    Engine::Vector3 _fleeDir{};
    float _duration = DEFAULT_DURATION;
    std::optional<double> _startFleeTime;  ///< Of the running flight, or of its last extension.
    bool _isFleeByObstacle = false;        ///< It has turned back, and keeps that direction.
};

/// Flees on sight.
class EnemyStrategy_DurationFleeByTarget final : public EnemyStrategy_DurationFlee {
public:
    EnemyStrategy_DurationFleeByTarget() : EnemyStrategy_DurationFlee("EnemyStrategy_DurationFleeByTarget") {}

    bool CanStartFlee() const override { return Actions().TargetTf() != nullptr; }
};

/// Flees only once it has been hurt.
class EnemyStrategy_DurationFleeByDamaged final : public EnemyStrategy_DurationFlee {
public:
    EnemyStrategy_DurationFleeByDamaged() : EnemyStrategy_DurationFlee("EnemyStrategy_DurationFleeByDamaged") {}

    bool CanStartFlee() const override { return Stat().IsDamaged(); }
};

}  // namespace Tarnwick
