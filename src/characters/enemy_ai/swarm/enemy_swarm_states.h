#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <utility>

#include "characters/enemy_ai/swarm/enemy_swarm_state_type.h"
#include "foundation/states/simple_state.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

struct Path;

/// What a swarm's states ask of the swarm.
class IEnemySwarmActions {
public:
    virtual ~IEnemySwarmActions() = default;

    /// Null if it has none.
    virtual const Path* OwnPath() const = 0;
    virtual float IdleDuration() const = 0;
    /// True as soon as one living member has arrived.
    virtual bool IsArrived() = 0;
    /// Commands every member; only the calm ones obey.
    virtual void SetSwarmState(EEnemySwarmStateType state) = 0;
    /// Moves the whole formation there at once.
    virtual void SetPoint(const Engine::Transform& pointTf) = 0;
};

/// What both states of a swarm are handed.
class EnemySwarmStateInitField {
public:
    EnemySwarmStateInitField(IEnemySwarmActions& actions, std::function<void()> onChangeState)
        : _actions(actions), _onChangeState(std::move(onChangeState)) {}

    IEnemySwarmActions& Actions() const { return _actions; }
    /// Asks for the next state.
    const std::function<void()>& OnChangeState() const { return _onChangeState; }

private:
    IEnemySwarmActions& _actions;
    std::function<void()> _onChangeState;
};

/// The base of a swarm's two states.
class EnemySwarmState : public Quillane::SimpleState<EEnemySwarmStateType> {
protected:
    /// Takes a `const EnemySwarmStateInitField*`.
    void _Init(const std::any& initParam) override;
    void _Release() override { _initField = nullptr; }

    IEnemySwarmActions& Actions() const { return _initField->Actions(); }
    void ChangeState() const { _initField->OnChangeState()(); }

private:
    const EnemySwarmStateInitField* _initField = nullptr;
};

/// The swarm rests for a fixed time.
class EnemySwarmState_Idle final : public EnemySwarmState {
public:
    EEnemySwarmStateType StateKey() const override { return EEnemySwarmStateType::Idle; }

private:
    void _Start(EEnemySwarmStateType preStateKey, const std::any& startParam) override;
    void _Update() override;

    double _startIdleTime = 0.0;
};

/// The members walk to their slots. When the first arrives, the formation jumps on to the path's next point.
class EnemySwarmState_Move final : public EnemySwarmState {
public:
    EEnemySwarmStateType StateKey() const override { return EEnemySwarmStateType::Move; }

private:
    /// Arrival counts only once the members have their new orders.
    static constexpr float WAIT_DEALY_TIME = 0.05f;

    void _Start(EEnemySwarmStateType preStateKey, const std::any& startParam) override;
    void _Finish(EEnemySwarmStateType nextStateKey) override;
    void _Update() override;
    Engine::Routine Co_WaitForOrders();

    std::size_t _pathIndex = 0;
    bool _isChanging = false;
};

}  // namespace Tarnwick
