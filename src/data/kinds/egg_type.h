#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The eggs found in the field, by their `GachaEggData` ids. The name selects the model.
enum class EEggType : int {
    Unknown = -1,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Emerald = 7,
    Sapphire = 8,
    Tutorial = 100,
};
ENGINE_ENUM(EEggType, Unknown, Bronze, Silver, Gold, Emerald, Sapphire, Tutorial)

}  // namespace Tarnwick
