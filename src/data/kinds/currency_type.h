#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// What a price can be paid in. `Ads` stands for watching a video, `USD` for money.
enum class ECurrencyType : int {
    Unknown = -1,
    Meat = 1,
    Amber = 2,
    Gem = 3,
    Ads = 10,
    Key_A = 21,
    Key_B = 22,
    USD = 99,
};
ENGINE_ENUM(ECurrencyType, Unknown, Meat, Amber, Gem, Ads, Key_A, Key_B, USD)

}  // namespace Tarnwick
