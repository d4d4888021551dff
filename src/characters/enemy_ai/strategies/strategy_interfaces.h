#pragma once

#include <functional>

#include "characters/enemy_ai/enemy_ai_state_init_field.h"
#include "engine/scene/routine.h"

namespace Tarnwick {

// The values of `AIStateData::style`, by the type of the state.
enum class EEnemyStrategy_IdleType : int { Unknown = 0, DurationIdle = 1, NonStopIdle = 2 };
enum class EEnemyStrategy_MoveType : int { Unknown = 0, AreaMove = 1, PathMove = 2, NonMove = 3 };
enum class EEnemyStrategy_DeadType : int { Unknown = 0, NormalDead = 1 };
enum class EEnemyStrategy_RegenType : int { Unknown = 0, DelayRegen = 1 };
enum class EEnemyStrategy_ReturnType : int { Unknown = 0, OriginPosReturn = 1, NonReturn = 2 };
enum class EEnemyStrategy_ChaseType : int {
    Unknown = 0,
    NonStopChaseByTarget = 1,
    NonStopChaseByDamaged = 2,
    NonMoveChaseByTarget = 3
};
enum class EEnemyStrategy_BattleType : int { Unknown = 0, NormalBattle = 1, FixedPosBattle = 2, PatternBattle = 3 };
enum class EEnemyStrategy_FleeType : int { Unknown = 0, DurationFleeByTarget = 1, DurationFleeByDamaged = 2 };

/// How an enemy stands about.
class IEnemyStrategy_Idle {
public:
    virtual ~IEnemyStrategy_Idle() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    virtual void StartIdle() = 0;
    virtual void FinishIdle() = 0;
    virtual bool CheckIdleDone() = 0;
};

/// How an enemy walks in calm times.
class IEnemyStrategy_Move {
public:
    using StartRoutine = std::function<Engine::RoutineHandle(Engine::Routine)>;
    using StopRoutine = std::function<void(const Engine::RoutineHandle&)>;

    virtual ~IEnemyStrategy_Move() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField, StartRoutine startRoutine,
                      StopRoutine stopRoutine) = 0;
    virtual void StartMove() = 0;
    virtual void StopMove() = 0;
    virtual bool CheckMoveDone() = 0;
};

/// How an enemy dies.
class IEnemyStrategy_Dead {
public:
    virtual ~IEnemyStrategy_Dead() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    virtual void Dead() = 0;
};

/// How an enemy comes back.
class IEnemyStrategy_Regen {
public:
    virtual ~IEnemyStrategy_Regen() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    /// Seconds of the wait that have passed; 0 outside one.
    virtual float GenElapsedTime() const = 0;
    /// Starts the wait after a death.
    virtual void StartRegen() = 0;
    /// Starts the wait of an enemy that has not died here, but in a saved game.
    virtual void LoadRegen() = 0;
    /// Shows and places the enemy, a moment after the wait is over.
    virtual void Regen() = 0;
    virtual bool CheckRegenDone() = 0;
    /// The next wait starts with `time` seconds already gone. The enemy loses its hit points.
    virtual void SetRegenTime(float time) = 0;
};

/// How an enemy gets back to its calm life.
class IEnemyStrategy_Return {
public:
    virtual ~IEnemyStrategy_Return() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    virtual void Return() = 0;
    virtual bool CheckReturnDone() = 0;
};

/// When and how an enemy closes in.
class IEnemyStrategy_Chase {
public:
    virtual ~IEnemyStrategy_Chase() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    virtual bool CanStartChase() const = 0;
    virtual void Chase() = 0;
    /// True when the target is in reach, or gone.
    virtual bool CheckChaseDone() = 0;
    virtual void StopChase() = 0;
};

/// How an enemy fights.
class IEnemyStrategy_Battle {
public:
    virtual ~IEnemyStrategy_Battle() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    virtual void StartBattle() = 0;
    virtual void EndBattle() = 0;
    /// One frame of the fight; false when it is over.
    virtual bool TryBattle() = 0;
};

/// When and how an enemy runs away.
class IEnemyStrategy_Flee {
public:
    virtual ~IEnemyStrategy_Flee() = default;

    virtual void Init(int id, const EnemyAIStateInitField& initField) = 0;
    virtual bool CanStartFlee() const = 0;
    virtual void StartFlee() = 0;
    virtual void FinishFlee(bool isDie) = 0;
    virtual bool CheckFleeDone() = 0;
};

}  // namespace Tarnwick
