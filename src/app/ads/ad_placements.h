#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// Where a rewarded video is offered. The name is the placement that the ad network and analytics see.
enum class ERewardedPlacement {
    Unknown,
    Shop,
    IngameRV,
    GachaBonus,
    PlatinumRV,
    DiamondRV,
    MeatRV,
    AmberRV,
    MeatBoostRV,
    AttackBoostRV,
    ExpBoostRV,
    UnknownBuffRV,
    EggHatchingRV,
    BuildingRV,
    ReviveRV,
    TalentRV,
    TreasureBoxRV,
    LevelUpRewardRV
};
ENGINE_ENUM(ERewardedPlacement, Unknown, Shop, IngameRV, GachaBonus, PlatinumRV, DiamondRV, MeatRV, AmberRV,
            MeatBoostRV, AttackBoostRV, ExpBoostRV, UnknownBuffRV, EggHatchingRV, BuildingRV, ReviveRV, TalentRV,
            TreasureBoxRV, LevelUpRewardRV)

enum class EInterstitialPlacement { Unknown, NestInterval };
ENGINE_ENUM(EInterstitialPlacement, Unknown, NestInterval)

enum class EBannerPosition { Top, Bottom };

}  // namespace Tarnwick
