#include "characters/skills/skill_inst_data.h"

#include "data/records/skill_records.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

namespace {

constexpr Quillane::LogClassPrinter LOG("SkillInstData", "853104");

template <class Enum>
bool TryRead(Enum& field, int value, std::string_view kind) {
    const auto member = Engine::EnumFromNumber<Enum>(value);
    if (member) {
        field = *member;
    } else {
        LOG.Error("해당 값은 {0} 타입으로 정의되어 있지 않습니다. value : {1}", kind, value);
    }
    return member.has_value();
}

}  // namespace

SkillInstData::SkillInstData(const SkillEffectInfo* rawData) {
    if (!rawData) {
        LOG.Error("SkillEffectInfo가 null이어서 초기화를 실패했습니다.");
    } else if (TryRead(TargetType, rawData->target_type, "스킬 타겟") &&
               TryRead(EffectType, rawData->effect_type, "스킬 효과") &&
               TryRead(StatUnit, rawData->value_unit_type, "스킬 효과 수치 단위")) {
        Duration = rawData->duration;
        Value = rawData->effect_value;
    }
}

}  // namespace Tarnwick
