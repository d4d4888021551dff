/*
 * Describes a change of an animator parameter as a plain value: which parameter, of what kind, and
 * one payload field per kind. CharacterModel::Animate picks the payload by AnimParamType and finds
 * the animator's id from the enumerator's name.
 */
#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The parameters of the characters' controllers, which carry these very names.
enum class EAnimType : int {
    Unknown = -1,
    MoveSpeed = 0,
    Damaged = 1,
    Die = 2,
    AttackStart = 3,
    AttackStop = 4,
    AttackValue = 5,
    Alive = 6,
    IsCarry = 7,
    AttackSpeed = 8,
    Attack = 9,
    WakeUp = 10,
    Skill = 11,
    SkillValue = 12,
    Shoot = 13,
    Walk = 14,
    Idle = 15,
    Run = 16,
    FireSpeed = 17,
    StartBattle = 18,
    FinishBattle = 19,
    // Has no parameter of its own name: Animate takes the id from CustomHash instead.
    Custom = 1000000,
};
// The animator id is hashed from EnumName, so renaming an enumerator means renaming the
// controllers' parameter as well.
ENGINE_ENUM(EAnimType, Unknown, MoveSpeed, Damaged, Die, AttackStart, AttackStop, AttackValue, Alive, IsCarry,
            AttackSpeed, Attack, WakeUp, Skill, SkillValue, Shoot, Walk, Idle, Run, FireSpeed, StartBattle,
            FinishBattle, Custom)

/// The kinds of parameter.
enum class EAnimParamType : int {
    Unknown = -1,
    Int = 1,
    Float = 2,
    Bool = 3,
    Trigger = 4,
};

/// One change of an animation parameter.
struct AnimData {
    // Animate logs an error and changes nothing while either of these two is still Unknown.
    EAnimType AnimType = EAnimType::Unknown;
    EAnimParamType AnimParamType = EAnimParamType::Unknown;
    int Param_Int = 0;
    float Param_Float = 0.0f;
    bool Param_Bool = false;
    int CustomHash = -1;  ///< Names the parameter of the type `Custom`.

    static constexpr AnimData Float(EAnimType type, float value) {
        // Type and payload are set together so that they agree; the other payloads keep their
        // defaults, which Animate does not read.
        return {.AnimType = type, .AnimParamType = EAnimParamType::Float, .Param_Float = value};
    }
    static constexpr AnimData Bool(EAnimType type, bool value) {
        return {.AnimType = type, .AnimParamType = EAnimParamType::Bool, .Param_Bool = value};
    }
    static constexpr AnimData Trigger(EAnimType type) {
        return {.AnimType = type, .AnimParamType = EAnimParamType::Trigger};
    }
};

}  // namespace Tarnwick
