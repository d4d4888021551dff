#pragma once

#include <optional>
#include <string_view>

#include "characters/enemy_ai/strategies/enemy_strategy.h"
#include "engine/core/ref.h"

namespace Tarnwick {

class Footboard_Timer;

/// Stops and falls.
class EnemyStrategy_NormalDead final : public IEnemyStrategy_Dead, private EnemyStrategy {
public:
    EnemyStrategy_NormalDead() : EnemyStrategy(EEnemyAIStateType::Dead, "EnemyStrategy_NormalDead") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    void Dead() override;
};

/// Reappears at home after its delay, under a countdown if its row asks for one. The wait runs on unscaled time.
class EnemyStrategy_DelayRegen : public IEnemyStrategy_Regen, protected EnemyStrategy {
public:
    EnemyStrategy_DelayRegen() : EnemyStrategy_DelayRegen("EnemyStrategy_DelayRegen") {}

    void Init(int id, const EnemyAIStateInitField& initField) override { Bind(id, initField); }
    float GenElapsedTime() const override;
    void StartRegen() override;
    void LoadRegen() override;
    void Regen() override;
    bool CheckRegenDone() override;
    void SetRegenTime(float time) override;

protected:
    explicit EnemyStrategy_DelayRegen(std::string_view className)
        : EnemyStrategy(EEnemyAIStateType::Regen, className) {}

    virtual Engine::Vector3 RegenPos() const;
    /// Where the countdown stands when the enemy has no anchor for it.
    virtual Engine::Vector3 DefaultTimerPos() const;

private:
    static constexpr std::string_view PATH_FOOTBOARD_TIMER = "Pool/UI/Footboard_Timer";
    static constexpr float TIMER_HEIGHT = 0.2f;

    void ShowTimer();
    void RefreshTimer() const;
    void DestroyTimer();

    Engine::Ref<Footboard_Timer> _footboardTimer;
    std::optional<double> _startDelayTime;  ///< None outside a wait.
    float _regenTime = 0.0f;                ///< What had already passed when the wait began.
};

}  // namespace Tarnwick
