#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "characters/enemy_ai/swarm/enemy_swarm_states.h"
#include "foundation/states/simple_state_machine.h"

namespace Tarnwick {

/// Starts a swarm resting or moving, at random, and then makes it alternate.
class EnemySwarmStateChanger {
public:
    using Change = std::function<void(EEnemySwarmStateType)>;

    void Init(Change onChangeState) { _onChangeState = std::move(onChangeState); }
    void Release() { _onChangeState = nullptr; }
    void ChangeStateByCurrentState();

private:
    EEnemySwarmStateType _currentState = EEnemySwarmStateType::Unknown;
    Change _onChangeState;
};

/// A swarm's two states and their changer.
class EnemySwarmFSM final : public Quillane::SimpleStateMachine<EEnemySwarmStateType> {
public:
    using SimpleStateMachine::Init;
    /// Enters the first state.
    void Init(Engine::Component* owner, IEnemySwarmActions& actions);
    void Release() override;

private:
    EnemySwarmStateChanger _stateChanger;
    std::optional<EnemySwarmStateInitField> _initField;
};

}  // namespace Tarnwick
