#pragma once

#include <functional>

#include "characters/enemy_ai/swarm/enemy_swarm_state_type.h"
#include "data/kinds/enemy_ai_state_type.h"

namespace Tarnwick {

/// Decides which state an enemy enters next: by a draw when a state is done, by fixed rules when something happens.
///
/// Natural and forced changes switch the machine and then record the state. Events record first, because the state
/// that they start may at once ask for the next one.
class EnemyAIStateChanger {
public:
    using Change = std::function<void(EEnemyAIStateType)>;
    using ChangeWithReadiness = std::function<void(EEnemyAIStateType current, EEnemyAIStateType target)>;
    using Test = std::function<bool(EEnemyAIStateType)>;

    void Init(Change onChangeState, ChangeWithReadiness onChangeStateWithReadiness, Test onCheckExistState,
              Test onCanStartState);
    void Release() { _onChangeState = nullptr; }

    /// Whether it is dead or waiting to respawn, which no event interrupts.
    bool IsOutOfPlay() const;

    /// The natural change.
    void ChangeStateByCurrentState();
    /// A change that the current state does not allow is logged and ignored.
    void ChangeStateForced(EEnemyAIStateType targetType);
    /// Enters the state if the enemy has it and it may start.
    bool TryChangeStateByExist(EEnemyAIStateType type);

    /// A target was noticed, or struck first: chase it, or else flee.
    void ChangeStateOnTrigger();
    void ChangeStateOnTargetLost();
    void ChangeStateOnDie();
    void ChangeStateOnRegen();
    /// Only an enemy that idles or moves obeys.
    void ChangeStateBySwarm(EEnemySwarmStateType swarmType);

private:
    void Switch(EEnemyAIStateType type) const;
    /// A state that the enemy lacks is not recorded, since the machine refuses it too.
    void Record(EEnemyAIStateType type);
    void RecordAndSwitch(EEnemyAIStateType type);
    bool Exists(EEnemyAIStateType type) const { return _onCheckExistState && _onCheckExistState(type); }

    EEnemyAIStateType _currentState = EEnemyAIStateType::Unknown;
    Change _onChangeState;
    ChangeWithReadiness _onChangeStateWithReadiness;
    Test _onCheckExistState;
    Test _onCanStartState;
};

}  // namespace Tarnwick
