#pragma once

#include <functional>

#include "data/kinds/stat_type.h"

namespace Tarnwick {

/// Takes one source's contribution to a stat of the player, in place of what that source gave before.
using StatReceiver = std::function<void(EStatType stat, EStatUnit unit, int sourceKey, float value, bool isShow)>;

}  // namespace Tarnwick
