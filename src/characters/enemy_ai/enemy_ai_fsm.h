#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "characters/enemy_ai/enemy_ai_state_changer.h"
#include "characters/enemy_ai/enemy_ai_state_init_field.h"
#include "data/kinds/enemy_type.h"
#include "foundation/states/simple_state_machine.h"

namespace Tarnwick {

class EnemyAIState;
class EnemyAIState_Regen;

/// One enemy's mind: the states that the tables give its kind, and the changer that picks between them.
///
/// If the tables are incomplete it has no states, and every operation does nothing.
class EnemyAIFSM final : public Quillane::SimpleStateMachine<EEnemyAIStateType> {
public:
    using StateListener = std::function<void(EEnemyAIStateType)>;

    using SimpleStateMachine::Init;
    /// Enters `Idle`. The states run their routines on `owner`.
    void Init(Engine::Component* owner, EEnemyType enemyType, IEnemyActions& actions, IEnemyStat& stat, int pathID,
              StateListener onChangeDoneState);
    void Release() override;

    void DetectTarget() { _stateChanger.ChangeStateOnTrigger(); }
    void Damaged() { _stateChanger.ChangeStateOnTrigger(); }
    void LostTarget() { _stateChanger.ChangeStateOnTargetLost(); }
    void Die();
    /// Starts the respawn wait with `regenTime` seconds of it already gone.
    void Regen(float regenTime);
    void ChangeStateBySwarm(EEnemySwarmStateType swarmType) { _stateChanger.ChangeStateBySwarm(swarmType); }

    /// Seconds of the respawn wait that have passed.
    float GenElapsedTime() const;

private:
    std::shared_ptr<StateSet> CreateStateSet(EEnemyType type) const;
    std::shared_ptr<EnemyAIState> CreateState(EEnemyAIStateType stateType, int stateId) const;
    EnemyAIState* FindAIState(EEnemyAIStateType type) const;
    EnemyAIState_Regen* RegenState() const;

    void OnChangeState(EEnemyAIStateType targetType);
    void ChangeStateWithReadiness(EEnemyAIStateType currentType, EEnemyAIStateType targetType);
    bool CanStartState(EEnemyAIStateType type) const;
    /// A wait that ended after a death would take the enemy out of `Regen` with no hit points, for good.
    void StopWaits();

    EnemyAIStateChanger _stateChanger;
    std::optional<EnemyAIStateInitField> _initField;
    std::shared_ptr<StateSet> _states;
    StateListener _onChangeDoneState;
};

}  // namespace Tarnwick
