/*
 * Files talent rows and talent type rows in shared lookups as they are parsed, and builds the text
 * shown for a talent. Undefined enum numbers are logged but do not keep a row out, so code that
 * switches on these types must expect values without a name. Both kinds of row must be parsed
 * before the getters can find them.
 */
#include "data/records/talent_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Resources;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

constexpr Quillane::LogClassPrinter TALENT_LOG("TalentData", "#121463");
constexpr Quillane::LogClassPrinter TYPE_LOG("TalentTypeData", "#678385");

struct TalentLookups {
    std::unordered_map<int, const TalentData*> byId;
    Rows<TalentData> all;
    std::unordered_map<int, const TalentTypeData*> typesById;
    std::unordered_map<ETalent, const TalentTypeData*> typesByKind;
};

}  // namespace

const TalentData* TalentData::Get(int id) {
    const TalentData* talent = FindRow(Global<TalentLookups>().byId, id);
    if (!talent) TALENT_LOG.Error("id({0})는 유효하지 않은 값입니다.", id);
    return talent;
}

// Returns the list by value, so a caller may sort or filter its copy without disturbing the shared
// one.
Rows<TalentData> TalentData::GetList() {
    return Global<TalentLookups>().all;
}

void TalentData::ParseJson() {
    const auto log = TALENT_LOG.GetFuncPrinter("ParseJson");
    const auto read = [&]<class Enum>(Enum& target, int value, std::string_view error) {
        // The cast is stored before the check, so an undefined number is kept as it is and does
        // not fall back to Unknown. Enum is deduced from the target, which lets one lambda serve
        // all four fields.
        target = static_cast<Enum>(value);
        if (!Engine::IsDefined(target)) log.Error(error, id, value);
    };
    read(_gradeType, grade, "ID({0}) | grade({1})는 유효하지 않은 값입니다.");
    read(_talentType, talent_type, "ID({0}) | talent_type({1})는 유효하지 않은 값입니다.");
    read(_unitType, talent_unit_type, "ID({0}) | talent_unit_type({1})는 유효하지 않은 값입니다.");
    read(_costType, cost_type, "ID({0}) | cost_type({1})는 유효하지 않은 값입니다.");

    auto& lookups = Global<TalentLookups>();
    // Only a row accepted by id joins the list, so the list and the id lookup agree.
    if (AddUnique(lookups.byId, id, this, "id")) lookups.all.push_back(this);
}

// The argument's type picks the overload: a raw talent_type passed as an int would be looked up as
// a row id, so cast it to ETalent first.
const TalentTypeData* TalentTypeData::Get(ETalent talentType) {
    const TalentTypeData* type = FindRow(Global<TalentLookups>().typesByKind, talentType);
    if (!type) TYPE_LOG.Error("talentType({0})는 유효하지 않은 값입니다.", talentType);
    return type;
}

const TalentTypeData* TalentTypeData::Get(int id) {
    const TalentTypeData* type = FindRow(Global<TalentLookups>().typesById, id);
    if (!type) TYPE_LOG.Error("id({0})는 유효하지 않은 값입니다.", id);
    return type;
}

Engine::Asset<Engine::Sprite> TalentTypeData::LoadIcon() const {
    return Resources::Load<Engine::Sprite>(icon_path);
}

std::optional<std::string> TalentTypeData::ConvertToString(ETalentUnit unitType) const {
    if (unitType == ETalentUnit::Percent) return "%";
    // An empty suffix is a valid answer here, distinct from the nullopt for a unit that is not
    // handled.
    if (unitType == ETalentUnit::Value) return "";
    TYPE_LOG.Error("unitType({0})에 대응되는 처리가 없습니다.", unitType);
    return std::nullopt;
}

// With the description "Power +{0}", a value written as "5" and the unit Percent, the result is
// "Power +5%". A unit that is not handled leaves the bare number, and ConvertToString logs the
// error.
std::string TalentTypeData::GenerateDescription(ETalentUnit unitType, float value) const {
    return Format(description, Engine::Text::ToString(value) + ConvertToString(unitType).value_or(""));
}

void TalentTypeData::ParseJson() {
    _talentType = static_cast<ETalent>(talent_type);
    if (!Engine::IsDefined(_talentType))
        TYPE_LOG.Error("ID({0}) | talent_type({1})은 유효하지 않은 값입니다.", id, talent_type);

    auto& lookups = Global<TalentLookups>();
    if (!lookups.typesById.try_emplace(id, this).second) TYPE_LOG.Error("ID({0}) | 중복된 id({0})값이 있습니다.", id);
    // The two lookups are filled independently: a row whose id is taken can still become the entry
    // for its kind.
    if (!lookups.typesByKind.try_emplace(_talentType, this).second) {
        TYPE_LOG.Error("ID({0}) | 중복된 talent_type({1})값이 있습니다.", id, talent_type);
    }
}

}  // namespace Tarnwick
