#pragma once

#include <map>
#include <vector>

#include "data/kinds/enemy_type.h"
#include "engine/core/ordered_map.h"

namespace Tarnwick {

/// How long a dead enemy has already waited for its respawn.
struct EnemyRegenData {
    EEnemyType Type = EEnemyType::Unknown;
    float GenElapsedTime = 0.0f;
};

/// The files of `EnemyManager`. An entry that cannot be read is logged and skipped.
namespace EnemySaveData {

using KillCounts = Engine::OrderedMap<EEnemyType, int>;
/// The waits of each kind, in the order saved.
using Waits = std::map<EEnemyType, std::vector<float>>;

/// Also notes the time of the save.
void SaveRegenData(const std::vector<EnemyRegenData>& datas);
Waits LoadRegenData();
/// The seconds since the waits were saved; 0 if that is unknown, or if the clock has been set back.
float LoadElapsedTime();

void SaveKillCount(const KillCounts& counts);
KillCounts LoadKillCount();

}  // namespace EnemySaveData

}  // namespace Tarnwick
