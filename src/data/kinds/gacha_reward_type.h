#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a draw gives: cards of a random ally of one rarity, or currency.
enum class EGachaRewardType : int {
    Unknown = 0,
    AllyGrade = 1,
    Currency = 2,
};
ENGINE_ENUM(EGachaRewardType, Unknown, AllyGrade, Currency)

}  // namespace Tarnwick
