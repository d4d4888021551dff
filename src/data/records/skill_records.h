#pragma once

#include <string>

#include "data/kinds/skill_type.h"
#include "data/statics/data.h"

namespace Tarnwick {

/// An ally's skill. Its id is its `ESkillType`.
class SkillData final : public Quillane::Data {
public:
    std::string description;
    std::string name;
    int skill_anim_type = 0;
    int skill_effect_info_group = 0;

    static const SkillData* GetData(int id);
    static const SkillData* TryGetData(int id) { return GetData(id); }

    ESkillType SkillType() const { return _skillType; }

    void ParseJson() override;

    TABLE_COLUMNS(SkillData, description, name, skill_anim_type, skill_effect_info_group)

private:
    ESkillType _skillType = ESkillType::Unknown;
};

/// One effect of a skill. Skills tell their effects apart by the order of the rows.
class SkillEffectInfo final : public Quillane::Data {
public:
    float duration = 0.0f;
    int effect_type = 0;
    float effect_value = 0.0f;
    int group = 0;
    int target_type = 0;
    int value_unit_type = 0;

    static const Quillane::Rows<SkillEffectInfo>* GetDataList(int group);
    static const SkillEffectInfo* GetData(int id);

    void ParseJson() override;

    TABLE_COLUMNS(SkillEffectInfo, duration, effect_type, effect_value, group, target_type, value_unit_type)
};

}  // namespace Tarnwick
