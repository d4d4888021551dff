/*
 * Fills shared lookups with skill and effect rows while those rows are parsed, and answers the
 * static getters from them. ParseJson is the writer and the getters are the readers, so a getter
 * finds a row only after that row's ParseJson has run. The maps hold plain pointers to the rows,
 * which must therefore outlive the lookups and stay at the same address.
 */
#include "data/records/skill_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundation/logging/log_printer.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

constexpr Quillane::LogClassPrinter EFFECT_LOG("SkillEffectInfo", "786189");

struct SkillLookups {
    std::unordered_map<int, const SkillData*> byId;
    std::unordered_map<int, const SkillEffectInfo*> effectsById;
    std::unordered_map<int, Rows<SkillEffectInfo>> effectsByGroup;
};

}  // namespace

const SkillData* SkillData::GetData(int id) {
    return FindRow(Global<SkillLookups>().byId, id);
}

// A row whose id is no defined skill type is left out of the lookup, and its type stays Unknown.
void SkillData::ParseJson() {
    const auto type = Engine::EnumFromNumber<ESkillType>(id);
    if (!type) return Log::Error(Format("{0}에 해당하는 Skill Type이 존재하지 않습니다.", id));
    _skillType = *type;
    AddUnique(Global<SkillLookups>().byId, id, this, "id");
}

const Rows<SkillEffectInfo>* SkillEffectInfo::GetDataList(int group) {
    return Find(Global<SkillLookups>().effectsByGroup, group);
}

const SkillEffectInfo* SkillEffectInfo::GetData(int id) {
    return FindRow(Global<SkillLookups>().effectsById, id);
}

void SkillEffectInfo::ParseJson() {
    auto& lookups = Global<SkillLookups>();
    // Appending keeps the parse order within the group. It also comes before the id check, so of
    // two rows with id 5 in group 2 both are in the group's list, while GetData(5) gives the
    // first.
    lookups.effectsByGroup[group].push_back(this);
    if (!lookups.effectsById.try_emplace(id, this).second)
        EFFECT_LOG.Error("id({0})가 중복인 데이터가 존재합니다.", id);
}

}  // namespace Tarnwick
