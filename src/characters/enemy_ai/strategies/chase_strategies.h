#pragma once

#include "characters/enemy_ai/strategies/enemy_strategy.h"
#include "engine/core/ref.h"

namespace Tarnwick {

/// Runs after the target until it is in reach or has escaped. Its two kinds differ in when they start.
class EnemyStrategy_NonStopChase : public IEnemyStrategy_Chase, protected EnemyStrategy {
public:
    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    void Chase() override;
    bool CheckChaseDone() override;
    void StopChase() override { PlayStand(); }

protected:
    explicit EnemyStrategy_NonStopChase(std::string_view className)
        : EnemyStrategy(EEnemyAIStateType::Chase, className) {}

private:
    /// How far beyond the detection range it still follows.
    static constexpr float DETECT_CORRECT_VALUE = 1.0f;

    Engine::Ref<Engine::Transform> _targetTf;
};

/// Chases on sight.
class EnemyStrategy_NonStopChaseByTarget final : public EnemyStrategy_NonStopChase {
public:
    EnemyStrategy_NonStopChaseByTarget() : EnemyStrategy_NonStopChase("EnemyStrategy_NonStopChaseByTarget") {}

    bool CanStartChase() const override { return Actions().TargetTf() != nullptr; }
};

/// Chases only once it has been hurt.
class EnemyStrategy_NonStopChaseByDamaged final : public EnemyStrategy_NonStopChase {
public:
    EnemyStrategy_NonStopChaseByDamaged() : EnemyStrategy_NonStopChase("EnemyStrategy_NonStopChaseByDamaged") {}

    bool CanStartChase() const override { return Stat().IsDamaged(); }
};

/// Lies in wait until the target comes into reach.
class EnemyStrategy_NonMoveChaseByTarget final : public IEnemyStrategy_Chase, private EnemyStrategy {
public:
    EnemyStrategy_NonMoveChaseByTarget()
        : EnemyStrategy(EEnemyAIStateType::Chase, "EnemyStrategy_NonMoveChaseByTarget") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    bool CanStartChase() const override { return Actions().TargetTf() != nullptr; }
    void Chase() override;
    bool CheckChaseDone() override;
    void StopChase() override {}

private:
    Engine::Ref<Engine::Transform> _targetTf;
};

}  // namespace Tarnwick
