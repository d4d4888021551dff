#pragma once

#include <algorithm>

namespace Tarnwick {

/// Effects, drops, allies and their formation grow with the player's first three levels: 0, 1, and then 2.
constexpr int GrowthStep(int playerLevel) {
    return std::clamp(playerLevel - 1, 0, 2);
}

}  // namespace Tarnwick
