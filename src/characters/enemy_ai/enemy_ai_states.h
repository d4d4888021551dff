#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "characters/enemy_ai/enemy_ai_state.h"
#include "characters/enemy_ai/strategies/strategy_interfaces.h"

namespace Tarnwick {

/// A state that is a thin shell over one strategy, chosen once by the `style` of its row. Without one it does nothing.
template <class Strategy>
class EnemyAIStrategyState : public EnemyAIState {
protected:
    using StrategyPtr = std::unique_ptr<Strategy>;
    using EnemyAIState::EnemyAIState;

    /// Null for an unknown style.
    virtual StrategyPtr GetStrategy(int style) const = 0;
    /// What a member of a swarm does instead; null where it does as anyone else.
    virtual StrategyPtr GetStrategyInSwarm() const { return nullptr; }

    /// Whether the strategy is to be stepped in this frame.
    bool IsRunning() const { return _strategy && !IsReadiness(); }
    /// Logs an error if there is no strategy.
    bool CheckStrategy(std::string_view funcName) const;

    StrategyPtr _strategy;

private:
    void _Init(const std::any& initParam) final;
    std::string ClassName() const;
};

/// Stands about.
class EnemyAIState_Idle final : public EnemyAIStrategyState<IEnemyStrategy_Idle> {
public:
    explicit EnemyAIState_Idle(int id);

private:
    StrategyPtr GetStrategy(int style) const override;
    StrategyPtr GetStrategyInSwarm() const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Finish(EEnemyAIStateType nextStateKey) override;
    void _Update() override;
};

/// Walks about in calm times.
class EnemyAIState_Move final : public EnemyAIStrategyState<IEnemyStrategy_Move> {
public:
    explicit EnemyAIState_Move(int id);

private:
    StrategyPtr GetStrategy(int style) const override;
    StrategyPtr GetStrategyInSwarm() const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Finish(EEnemyAIStateType nextStateKey) override;
    void _Update() override;
};

/// Falls, and hands over to `Regen`.
class EnemyAIState_Dead final : public EnemyAIStrategyState<IEnemyStrategy_Dead> {
public:
    explicit EnemyAIState_Dead(int id);

private:
    StrategyPtr GetStrategy(int style) const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
};

/// Waits to respawn.
class EnemyAIState_Regen final : public EnemyAIStrategyState<IEnemyStrategy_Regen> {
public:
    explicit EnemyAIState_Regen(int id);

    float GenElapsedTime() const { return _strategy ? _strategy->GenElapsedTime() : 0.0f; }
    /// The next wait starts with `time` seconds already gone.
    void SetRegenTime(float time);
    void StopWaits() override;

private:
    StrategyPtr GetStrategy(int style) const override;
    StrategyPtr GetStrategyInSwarm() const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Update() override;
    Engine::Routine Co_Regen();

    Engine::RoutineHandle _coRegen;
};

/// Goes back to its calm life after a fight or a flight.
class EnemyAIState_Return final : public EnemyAIStrategyState<IEnemyStrategy_Return> {
public:
    explicit EnemyAIState_Return(int id);

private:
    StrategyPtr GetStrategy(int style) const override;
    StrategyPtr GetStrategyInSwarm() const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Update() override;
};

/// Closes in on its target.
class EnemyAIState_Chase final : public EnemyAIStrategyState<IEnemyStrategy_Chase> {
public:
    explicit EnemyAIState_Chase(int id);

    bool CanStartChase() const { return _strategy && _strategy->CanStartChase(); }

private:
    StrategyPtr GetStrategy(int style) const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Finish(EEnemyAIStateType nextStateKey) override;
    void _Update() override;
};

/// Attacks its target.
class EnemyAIState_Battle final : public EnemyAIStrategyState<IEnemyStrategy_Battle> {
public:
    explicit EnemyAIState_Battle(int id);

private:
    StrategyPtr GetStrategy(int style) const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Finish(EEnemyAIStateType nextStateKey) override;
    void _Update() override;
};

/// Runs from its target.
class EnemyAIState_Flee final : public EnemyAIStrategyState<IEnemyStrategy_Flee> {
public:
    explicit EnemyAIState_Flee(int id);

    bool CanStateFlee() const { return _strategy && _strategy->CanStartFlee(); }

private:
    StrategyPtr GetStrategy(int style) const override;
    void _Start(EEnemyAIStateType preStateKey, const std::any& startParam) override;
    void _Finish(EEnemyAIStateType nextStateKey) override;
    void _Update() override;
};

}  // namespace Tarnwick
