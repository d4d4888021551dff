/*
 * Files level rows as they are parsed and answers questions about a player's level. Looks are
 * stored as bands, so any level from the first band up finds a row, while rewards and stats need a
 * row for exactly that level. All the maps share one LevelLookups, and an empty map is reported as
 * a table that was not parsed.
 */
#include "data/records/level_records.h"

#include <map>
#include <unordered_map>

#include "data/records/lookup.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"

namespace Tarnwick {

using Engine::Global;
using Engine::Log;
using Engine::Resources;
using Engine::Text::Format;
using Quillane::Rows;
using namespace Quillane::Lookup;

namespace {

constexpr std::string_view NOT_PARSED = "ParseJson이 호출되지 않았습니다.";

struct LevelLookups {
    // Sorted, unlike the other two maps, because GetNearData needs the nearest band below a level.
    std::map<int, const PlayerLevelData*> levelSet;
    std::unordered_map<int, Rows<LevelUpRewardData>> rewardSetByLevel;
    std::unordered_map<int, const LevelUpStatData*> statSetByLevel;
};

}  // namespace

const PlayerLevelData* PlayerLevelData::GetNearData(int level) {
    const auto& bands = Global<LevelLookups>().levelSet;
    if (bands.empty()) Log::Error("초기화를 수행하지 않았습니다. PlayerLevelData 시트를 확인해주세요.");
    // Finds the first band that starts above the level and steps back one. With bands from 1, 10
    // and 20, level 15 finds 20 and returns the row for 10. Level 0 finds the first band and gives
    // null, as does an empty map, where begin and end are equal.
    const auto above = bands.upper_bound(level);
    return above == bands.begin() ? nullptr : std::prev(above)->second;
}

Engine::Asset<Engine::Material> PlayerLevelData::ModelMaterial() const {
    // The loaded material is kept in the row for later calls. A failed load keeps nothing, so each
    // later call tries again and logs again.
    if (!_modelMaterial) _modelMaterial = Resources::Load<Engine::Material>(material_path);
    if (!_modelMaterial) {
        Log::Error(Format("material_path {0}에 해당하는 파일이 존재하지 않습니다. PlayerLevelData 시트를 확인해주세요.",
                          material_path));
    }
    return _modelMaterial;
}

void PlayerLevelData::ParseJson() {
    // The first row for a level is kept. The clash is over the level, while the id in the message
    // is that of the rejected row.
    if (!Global<LevelLookups>().levelSet.try_emplace(level, this).second) {
        Log::Error(Format("id {0}에 해당하는 데이터가 존재합니다. PlayerLevelData 시트를 확인해주세요.", id));
    }
}

const Rows<LevelUpRewardData>* LevelUpRewardData::GetRewards(int level) {
    const auto& byLevel = Global<LevelLookups>().rewardSetByLevel;
    const auto* rewards = Find(byLevel, level);
    // Told apart so that a table never parsed is an error, while a level that has no rewards is
    // only a warning.
    if (byLevel.empty()) {
        Log::Error(NOT_PARSED);
    } else if (!rewards) {
        Log::Warning(Format("{0} 레벨에 해당하는 보상 데이터가 존재하지 않습니다.", level));
    }
    return rewards;
}

void LevelUpRewardData::ParseJson() {
    Global<LevelLookups>().rewardSetByLevel[level].push_back(this);
}

const LevelUpStatData* LevelUpStatData::GetStat(int level) {
    const auto& byLevel = Global<LevelLookups>().statSetByLevel;
    const auto* stat = FindRow(byLevel, level);
    if (byLevel.empty()) {
        Log::Error(NOT_PARSED);
    } else if (!stat) {
        Log::Warning(Format("해당 레벨에 데이터가 존재하지 않습니다. level : {0}", level));
    }
    return stat;
}

void LevelUpStatData::ParseJson() {
    // A second row for the same level is reported and dropped.
    if (!Global<LevelLookups>().statSetByLevel.try_emplace(level, this).second) {
        Log::Error(Format("중복된 레벨에 스텟 데이터가 삽입되려고 합니다. level : {0}", level));
    }
}

}  // namespace Tarnwick
