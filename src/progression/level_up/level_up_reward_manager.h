#pragma once

#include <functional>
#include <string_view>

#include "engine/core/enum.h"

namespace Tarnwick {

namespace LevelUp::Reward {

/// What a level-up grants. The row's `reward_id` is a currency, an egg or an ally, by kind.
enum class ERewardType : int {
    Unknown = -1,
    GameCurrency = 10,
    Treasure = 20,
    Egg = 21,
    AllyCard = 22,
    Zone = 30,
};
ENGINE_ENUM(ERewardType, Unknown, GameCurrency, Treasure, Egg, AllyCard, Zone)

}  // namespace LevelUp::Reward

/// Grants the fixed rewards of a level, one kind after another, each with its own presentation.
class LevelUpRewardManager {
public:
    static constexpr std::string_view LEVEL_UP_RESOURCE_PATH = "LevelUp/";

    /// `done` is called once, whatever goes wrong, and possibly inside this call.
    static void ClaimReward(int level, std::function<void()> done);
    /// Grants the currencies on the panel, multiplied after a video. `done` hears whether they were granted.
    static void Claim_Currency(bool isPlayRV, std::function<void(bool)> done);
};

}  // namespace Tarnwick
