#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "characters/enemies/attacks/attack_pattern.h"
#include "characters/enemy_ai/strategies/enemy_strategy.h"
#include "engine/core/ref.h"

namespace Tarnwick {

/// A fight with the enemy's ordinary attack, once in each attack delay. The blow itself lands on the clip's event.
class EnemyStrategy_SwingBattle : public IEnemyStrategy_Battle, protected EnemyStrategy {
public:
    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    /// The first swing may come at once.
    void StartBattle() override;

protected:
    explicit EnemyStrategy_SwingBattle(std::string_view className)
        : EnemyStrategy(EEnemyAIStateType::Battle, className) {}

    /// Stops and starts a swing, unless the last one is too recent.
    bool TryAttack();
    void StopAttack() const { Play(AnimData::Bool(EAnimType::Attack, false)); }

    Engine::Ref<Engine::Transform> _targetTf;

private:
    double _nextAttackTime = 0.0;
};

/// Faces the target, walks up to it and attacks, for as long as it stays within the detection range.
class EnemyStrategy_NormalBattle final : public EnemyStrategy_SwingBattle {
public:
    EnemyStrategy_NormalBattle() : EnemyStrategy_SwingBattle("EnemyStrategy_NormalBattle") {}

    void EndBattle() override;
    bool TryBattle() override;
};

/// A turret: attacks whatever is in range, and neither moves, turns nor gives up.
class EnemyStrategy_FixedPosBattle final : public EnemyStrategy_SwingBattle {
public:
    EnemyStrategy_FixedPosBattle() : EnemyStrategy_SwingBattle("EnemyStrategy_FixedPosBattle") {}

    void EndBattle() override { StopAttack(); }
    bool TryBattle() override;
};

/// Goes round the attack patterns of the `PatternBattleData` row that `style_value` names, without closing in.
///
/// A battle that starts within the row's holding time of the last one carries on with the next pattern.
class EnemyStrategy_Battle_Pattern final : public IEnemyStrategy_Battle, private EnemyStrategy {
public:
    EnemyStrategy_Battle_Pattern() : EnemyStrategy(EEnemyAIStateType::Battle, "EnemyStrategy_Battle_Pattern") {}

    void Init(int id, const EnemyAIStateInitField& initField) override;
    void StartBattle() override;
    void EndBattle() override;
    bool TryBattle() override;

private:
    /// Null when there are no patterns.
    AttackPattern* CurrentPattern() const;
    void StopAndShiftPattern();
    void ChangeAttack();
    void PlayTrigger(std::string_view parameter) const;

    float _holdingTime = 0.0f;
    double _lastBattleTime = 0.0;
    Engine::Ref<Engine::Transform> _targetTf;
    std::vector<std::unique_ptr<AttackPattern>> _attackPatterns;
    std::size_t _patternIndex = 0;
};

}  // namespace Tarnwick
