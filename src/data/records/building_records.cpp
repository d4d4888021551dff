/*
 * Indexes unlock conditions by group while rows are parsed, and answers searches in that index.
 * The index is one shared BuildingLookups, so a search finds only rows parsed before it. The
 * search for a single condition starts from the group search and then compares event and
 * parameter.
 */
#include "data/records/building_records.h"

#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

struct BuildingLookups {
    std::unordered_map<int, Rows<BuildingUnlockData>> unlockDatasByGroup;
};

}  // namespace

const Rows<BuildingUnlockData>* BuildingUnlockData::GetUnlockDatasByGroup(int group) {
    const auto* rows = Find(Global<BuildingLookups>().unlockDatasByGroup, group);
    if (!rows)
        Log::Warning(
            Format("[BuildingUnlockData - GetUnlockDataByGroup] 그룹을 찾을 수 없습니다. (group: {0})", group));
    return rows;
}

const BuildingUnlockData* BuildingUnlockData::GetUnlockDataByGroup(int group, int cond, int param) {
    const auto* rows = GetUnlockDatasByGroup(group);
    // The group search has already logged this miss.
    if (!rows) return nullptr;
    for (const BuildingUnlockData* row : *rows) {
        // Rows are tried in the order they were parsed, so the first of several matches wins.
        if (row->_conditionType == static_cast<EGlobalEventType>(cond) && row->param == param) return row;
    }
    Log::Warning(Format("[BuildingUnlockData - GetUnlockData] {0} : {1}에 해당하는 BuildingUnlockData가 없습니다.",
                        cond, param));
    return nullptr;
}

void BuildingUnlockData::ParseJson() {
    // A number that names no event becomes Unknown, so searching for that same number does not
    // find the row.
    _conditionType = Engine::EnumFromNumber<EGlobalEventType>(cond).value_or(EGlobalEventType::Unknown);
    Global<BuildingLookups>().unlockDatasByGroup[group].push_back(this);
}

}  // namespace Tarnwick
