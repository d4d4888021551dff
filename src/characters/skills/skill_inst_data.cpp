/*
 * Turns the raw numbers of one effect row into enums and floats, stopping at the first number that
 * names no member.
 */
#include "characters/skills/skill_inst_data.h"

#include "data/records/skill_records.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("SkillInstData", "853104");

// Writes `field` only on success, so a failed read leaves its initial value in place.
template <class Enum>
bool TryRead(Enum& field, int value, Quillane::LogClassPrinter::Text<int> error) {
    const auto member = Engine::EnumFromNumber<Enum>(value);
    if (member) {
        field = *member;
    } else {
        LOG.Error(error, value);
    }
    return member.has_value();
}

}  // namespace

SkillInstData::SkillInstData(const SkillEffectInfo* rawData) {
    // The && chain ends at the first failure. With a valid target_type and an effect_type of 205,
    // StatUnit is not read and Duration stays 0, so IsDurationOver is true at once.
    if (!rawData) {
        LOG.Error("SkillEffectInfo가 null이어서 초기화를 실패했습니다.");
    } else if (TryRead(TargetType, rawData->target_type,
                       "해당 값은 스킬 타겟 타입으로 정의되어 있지 않습니다. value : {0}") &&
               TryRead(EffectType, rawData->effect_type,
                       "해당 값은 스킬 효과 타입으로 정의되어 있지 않습니다. value : {0}") &&
               TryRead(StatUnit, rawData->value_unit_type,
                       "해당 값은 스킬 효과 수치 단위 타입으로 정의되어 있지 않습니다. value : {0}")) {
        Duration = rawData->duration;
        Value = rawData->effect_value;
    }
}

}  // namespace Tarnwick
