#pragma once

#include <any>
#include <functional>

#include "characters/enemy_ai/enemy_ai_state_init_field.h"
#include "foundation/states/simple_state.h"

namespace Tarnwick {

/// The base of the enemy's states. A state only says when it is done, after standing for its readiness time.
class EnemyAIState : public Quillane::SimpleState<EEnemyAIStateType> {
public:
    EEnemyAIStateType StateKey() const final { return _stateKey; }
    /// Its `AIStateData` row.
    int ID() const { return _id; }
    /// While it stands ready, it ignores requests for a change. Leaving the state does not end that wait.
    bool IsReadiness() const { return _coWaitReadniessTime.IsRunning(); }

    /// Asks for a forced change once the readiness time has passed.
    void ChangeStateByTrigger(EEnemyAIStateType targetType);
    /// Drops whatever it has put off.
    virtual void StopWaits() { ReleaseCoroutine(_coWaitReadniessTime); }

protected:
    EnemyAIState(EEnemyAIStateType stateKey, int id) : _stateKey(stateKey), _id(id) {}

    /// Takes a `const EnemyAIStateInitField*`.
    void _Init(const std::any& initParam) override;
    void _Release() override;

    /// Asks for the natural change once the readiness time has passed.
    void ChangeState();
    /// Asks for that state at once.
    void ChangeStateForced(EEnemyAIStateType stateType);

    const EnemyAIStateInitField* _initField = nullptr;  ///< Null unless it is initialised.

private:
    Engine::Routine Co_WaitReadinessTime();
    Engine::Routine Co_WaitReadinessTimeForced(EEnemyAIStateType targetType);
    Engine::Wait StandReady(const AnimData& animData) const;

    EEnemyAIStateType _stateKey;
    int _id;
    float _readinessTime = 0.0f;
    Engine::RoutineHandle _coWaitReadniessTime;
};

}  // namespace Tarnwick
