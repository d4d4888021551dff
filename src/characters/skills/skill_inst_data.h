#pragma once

#include "data/kinds/stat_type.h"

namespace Tarnwick {

class SkillEffectInfo;

/// What one effect of a skill does.
enum class ESkillEffectType : int {
    Unknown = -1,
    Damage = 101,
    Loot_Meat = 102,
    Heal = 103,
    Buff_AttackDamage = 201,
    Buff_HP = 202,
    Buff_AttackSpeed = 203,
    Buff_MoveSpeed = 204,
    Buff_AttackSpeed_ByDuration = 301,
};
ENGINE_ENUM(ESkillEffectType, Unknown, Damage, Loot_Meat, Heal, Buff_AttackDamage, Buff_HP, Buff_AttackSpeed,
            Buff_MoveSpeed, Buff_AttackSpeed_ByDuration)

/// Whom an effect is meant for. Each skill knows this by itself.
enum class ESkillTargetType : int {
    Unknown = -1,
    Player = 1,
    Enemy = 2,
    Ally = 3,
    Allys = 4,
};
ENGINE_ENUM(ESkillTargetType, Unknown, Player, Enemy, Ally, Allys)

/// The clips of the allies' `Skill` state. `NonAnim` is the ally's own roar or breath.
enum class ESkillAnimType : int {
    NonAnim = 0,
    Headbutt = 1,
    Tackle = 2,
    Tail_Attack = 3,
    Charge_Attack = 4,
    Scratch = 5,
    Bite = 6,
};

/// One effect of a skill, and how long its present cast has lasted.
class SkillInstData {
public:
    /// The first undefined kind is logged, and leaves itself and the later fields at 0.
    explicit SkillInstData(const SkillEffectInfo* rawData);

    bool IsDurationOver() const { return Duration <= _curDuration; }
    void ResetCurDuration() { _curDuration = 0.0f; }
    void UpdateCurDuration(float tick) { _curDuration += _canCountDuration ? tick : 0.0f; }
    void SetCountDuration(bool canCount) { _canCountDuration = canCount; }

    ESkillTargetType TargetType{};
    ESkillEffectType EffectType{};
    EStatUnit StatUnit{};
    float Duration = 0.0f;
    float Value = 0.0f;

private:
    float _curDuration = 0.0f;
    bool _canCountDuration = false;
};

}  // namespace Tarnwick
