#pragma once

#include <string>
#include <string_view>

#include "data/kinds/enemy_ai_state_type.h"
#include "data/statics/data.h"

namespace Tarnwick {

/// One state of the enemy AI with the strategy that plays it.
class AIStateData final : public Quillane::Data {
public:
    float duration = 0.0f;
    float move_speed_scale = 0.0f;
    float readiness_time = 0.0f;  ///< Seconds that the enemy stands before it leaves the state.
    int state_type = 0;
    int style = 0;  ///< Which strategy.
    float style_value = 0.0f;

    /// Null, with an error, for an unknown id.
    static const AIStateData* TryGetData(int id);

    EEnemyAIStateType StateType() const { return _stateEnumType; }

    void ParseJson() override;

    TABLE_COLUMNS(AIStateData, duration, move_speed_scale, readiness_time, state_type, style, style_value)

private:
    EEnemyAIStateType _stateEnumType = EEnemyAIStateType::Unknown;
};

/// Puts a state into the set that makes up one behaviour.
class AIStateGroupData final : public Quillane::Data {
public:
    int group = 0;
    int state_id = 0;

    /// Null, with an error, for an unknown group.
    static const Quillane::Rows<AIStateGroupData>* TryGetDatas(int group);

    void ParseJson() override;

    TABLE_COLUMNS(AIStateGroupData, group, state_id)
};

/// The sector that an attack pattern strikes.
class AttackAreaData final : public Quillane::Data {
public:
    float angle = 0.0f;  ///< Degrees.
    bool is_movable = false;
    bool is_visible = false;
    float radius = 0.0f;

    TABLE_COLUMNS(AttackAreaData, angle, is_movable, is_visible, radius)
};

/// One telegraphed attack.
class AttackPatternData final : public Quillane::Data {
public:
    std::string anim_param;
    int area = 0;  ///< An `AttackAreaData` id.
    int damage = 0;
    float damaging_point = 0.0f;  ///< How far into the animation the hit lands, 0 to 1.
    float duration = 0.0f;
    std::string name;
    int type = 0;

    /// Null, with an error, for an unknown name.
    static const AttackPatternData* Get(std::string_view name);

    void ParseJson() override;

    TABLE_COLUMNS(AttackPatternData, anim_param, area, damage, damaging_point, duration, name, type)
};

/// A round of attack patterns.
class PatternBattleData final : public Quillane::Data {
public:
    float holding_time = 0.0f;
    std::string pattern;  ///< `AttackPatternData` names joined by "-".

    TABLE_COLUMNS(PatternBattleData, holding_time, pattern)
};

}  // namespace Tarnwick
