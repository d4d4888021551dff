#pragma once

#include <string_view>

#include "characters/enemy_ai/strategies/strategy_interfaces.h"

namespace Tarnwick {

class AIStateData;

/// A state's row; a missing one is logged in the name of the caller.
const AIStateData* FindStateData(int id, std::string_view className, std::string_view funcName);
/// The command that picks one of the idle clips at random.
AnimData DrawIdleVariation();

/// What the strategies share: their enemy, their speed, and the orders that they give in the name of their state.
class EnemyStrategy {
protected:
    static constexpr float DEFAULT_MOVESPEED_SCALE = 1.0f;
    static constexpr float DEFAULT_MOVESPEED = 1.0f;

    EnemyStrategy(EEnemyAIStateType stateType, std::string_view className)
        : _stateType(stateType), _className(className) {}
    ~EnemyStrategy() = default;

    /// Keeps the enemy, and takes the speed from the state's row. Gives that row, or null with an error.
    const AIStateData* Bind(int id, const EnemyAIStateInitField& initField);

    std::string_view ClassName() const { return _className; }
    IEnemyActions& Actions() const { return _initField->Actions(); }
    IEnemyStat& Stat() const { return _initField->Stat(); }
    Engine::Transform& OwnerTf() const { return *Actions().OwnerTf(); }
    bool IsWithin(const Engine::Transform& target, float distance) const;

    void Play(const AnimData& animData) const { Actions().PlayAnimation(_stateType, animData); }
    void PlayStand() const { Play(AnimData::Float(EAnimType::MoveSpeed, 0)); }
    void PlayWalk() const { Play(AnimData::Float(EAnimType::MoveSpeed, 1)); }
    void PlayRun() const { Play(AnimData::Float(EAnimType::MoveSpeed, 2)); }
    /// Stands, in an idle clip drawn at random.
    void PlayRest() const;

    void Stop() const { Actions().StopMovement(_stateType); }
    /// Orders the move at the state's speed, and leaves the animation alone.
    void MoveTo(Engine::Vector3 destination) const { Actions().MoveDestination(_stateType, destination, _moveSpeed); }
    void WalkTo(Engine::Vector3 destination) const;
    /// Whether it has arrived; if so, it rests.
    bool RestIfArrived() const;
    /// Stops, turns a little to one side, and rests.
    void LookAround() const;

private:
    static constexpr float RANDOM_ROTATION_VALUE = 30.0f;
    static constexpr float MIN_ROTATION_VALUE = 10.0f;

    const EnemyAIStateInitField* _initField = nullptr;
    EEnemyAIStateType _stateType;
    std::string_view _className;
    float _moveSpeed = DEFAULT_MOVESPEED * DEFAULT_MOVESPEED_SCALE;
};

}  // namespace Tarnwick
