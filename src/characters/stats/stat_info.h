#pragma once

#include "data/kinds/stat_type.h"
#include "engine/core/event.h"

namespace Tarnwick {

/// The report of one change to a stat.
struct StatInfo {
    EStatType Type = EStatType::Unknown;
    float Stat_Prev = 0.0f;
    float Stat_Final = 0.0f;
    float Stat_Change = 0.0f;             ///< Of the contribution that changed, not of the final value.
    EStatUnit Unit = EStatUnit::Unknown;  ///< Of that contribution.
    bool IsShow = false;                  ///< Whether the player is to be told.
};

/// One row of a table of base values.
struct StatInitData {
    EStatType Type = EStatType::Unknown;
    EStatUnit Unit = EStatUnit::Unknown;
    float Value = 0.0f;
};

using StatListener = Engine::Handler<const StatInfo&>;
/// Gives one of the player's final stats: `{player, &CharacterBase::GetFinalStat}`.
using StatReader = Engine::BasicHandler<float, EStatType>;

}  // namespace Tarnwick
