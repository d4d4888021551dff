/*
 * Files ad settings by group and region as rows are parsed, then picks the row for a player's
 * region or falls back on the group's default.
 */
#include "data/records/interval_ad_data.h"

#include <map>
#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Text::Format;
using namespace Quillane::Lookup;

namespace {

struct IntervalAdLookups {
    std::unordered_map<int, std::map<std::string, const IntervalAdData*, std::less<>>> dataSetsByGroup;
};

}  // namespace

const IntervalAdData* IntervalAdData::GetByRegion(int group, std::string_view region) {
    const auto& byGroup = Global<IntervalAdLookups>().dataSetsByGroup;
    // With no rows parsed at all the answer is null without an error, unlike an unknown group in a
    // filled table.
    if (byGroup.empty()) return nullptr;
    const auto* byRegion = Find(byGroup, group);
    if (!byRegion) Log::Error(Format("IntervalAdData.GetByRegion() - group {0} is not exist.", group));
    const IntervalAdData* own = FindRow(byRegion, region);
    return own ? own : FindRow(byRegion, DEFAULT_REGION);
}

void IntervalAdData::ParseJson() {
    // Keys are lower-cased, so "US" and "us" are the same region, and the row parsed first is
    // kept.
    Global<IntervalAdLookups>().dataSetsByGroup[group].try_emplace(Engine::Text::ToLower(region), this);
}

}  // namespace Tarnwick
