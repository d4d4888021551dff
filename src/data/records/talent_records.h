#pragma once

#include <optional>
#include <string>

#include "data/kinds/talent_type.h"
#include "data/statics/data.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// A permanent bonus in the talent chain. A row with an undefined value is reported and kept.
class TalentData final : public Quillane::Data {
public:
    int cost_type = 0;
    int cost_value = 0;
    int grade = 0;
    int level = 0;  ///< The player level needed.
    int order = 0;  ///< The step within the level.
    int talent_type = 0;
    int talent_unit_type = 0;
    int talent_value = 0;  ///< A percentage is a whole number.

    /// Null, with an error, for an unknown id.
    static const TalentData* Get(int id);
    static Quillane::Rows<TalentData> GetList();

    ETalentGrade GradeType() const { return _gradeType; }
    ETalent TalentType() const { return _talentType; }
    ETalentUnit UnitType() const { return _unitType; }
    ETalentCost CostType() const { return _costType; }

    void ParseJson() override;

    TABLE_COLUMNS(TalentData, cost_type, cost_value, grade, level, order, talent_type, talent_unit_type, talent_value)

private:
    ETalentGrade _gradeType = ETalentGrade::Unknown;
    ETalent _talentType = ETalent::Unknown;
    ETalentUnit _unitType = ETalentUnit::Unknown;
    ETalentCost _costType = ETalentCost::Unknown;
};

/// The name, text and icon that all talents of a kind share.
class TalentTypeData final : public Quillane::Data {
public:
    std::string description;  ///< "{0}" stands for the value with its unit.
    std::string icon_path;
    std::string talent_name;
    int talent_type = 0;

    /// Null, with an error, when there is no such row.
    static const TalentTypeData* Get(ETalent talentType);
    static const TalentTypeData* Get(int id);

    Engine::Asset<Engine::Sprite> LoadIcon() const;
    /// What follows a value of this unit; none, with an error, for an unknown unit.
    std::optional<std::string> ConvertToString(ETalentUnit unitType) const;
    std::string GenerateDescription(ETalentUnit unitType, float value) const;

    void ParseJson() override;

    TABLE_COLUMNS(TalentTypeData, description, icon_path, talent_name, talent_type)

private:
    ETalent _talentType = ETalent::Unknown;
};

/// An older form of `TalentTypeData`, for which no table is loaded.
class TalentDescriptionData final : public Quillane::Data {
public:
    std::string description;
    std::string talent_name;
    int talent_type = 0;

    TABLE_COLUMNS(TalentDescriptionData, description, talent_name, talent_type)
};

}  // namespace Tarnwick
