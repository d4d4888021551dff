#pragma once

#include "characters/model/anim_data.h"
#include "data/kinds/enemy_ai_state_type.h"
#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

/// What the AI asks of an enemy's body. A `type` argument only names the asking state in error lines.
class IEnemyActions {
public:
    virtual ~IEnemyActions() = default;

    /// It has reached its destination and stands still.
    virtual bool IsArrived() = 0;
    virtual bool IsInSwarm() const = 0;
    /// Seconds of the respawn wait that have passed.
    virtual float GenElapsedTime() const = 0;
    /// The share of the last ordered walk that is covered; 0 without one.
    virtual float RemainingDistPercentage() = 0;
    /// Its home: where it stood when it was initialised.
    virtual Engine::Vector3 OriginPos() const = 0;
    /// Null without a target.
    virtual Engine::Transform* TargetTf() const = 0;
    virtual Engine::Transform* OwnerTf() const = 0;
    /// The head points from `CenterTf` to `PointerTf`.
    virtual Engine::Transform* CenterTf() const = 0;
    virtual Engine::Transform* PointerTf() const = 0;
    /// Where the respawn countdown stands, or null.
    virtual Engine::Transform* GenTimerTf() const = 0;
    /// Its slot in a swarm, or null.
    virtual Engine::Transform* Formation() const = 0;

    /// Walks to the nearest point that can be reached.
    virtual void MoveDestination(EEnemyAIStateType type, Engine::Vector3 destination, float moveSpeed) = 0;
    virtual void MoveModelLocalPos(Engine::Vector3 pos) = 0;
    virtual void StopMovement(EEnemyAIStateType type) = 0;
    /// Shows or hides the model, and switches the agent with it.
    virtual void SetActiveModel(EEnemyAIStateType type, bool isActive, float delay) = 0;
    virtual void PlayAnimation(EEnemyAIStateType type, const AnimData& animData) = 0;
    virtual void PlayAttackPs() = 0;
    virtual void StopAttackPs() = 0;
    virtual void Warp(Engine::Vector3 pos) = 0;
    virtual int CurrAnimHash() const = 0;
    virtual float CurrAnimNormalizedTime() const = 0;
    /// Hurts the target. If that kills it, the battle may end before this returns.
    virtual void Damage(int damage) = 0;
    virtual void PlayAnim(const AnimData& animData) = 0;
    virtual void ResetAnimSpeed() = 0;
    /// Stretches that animation state to last `length` seconds.
    virtual void ChangeAnimLength(int animStateHash, float length) = 0;
};

}  // namespace Tarnwick
