#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The currency of a drop.
enum class EDropItemType : int {
    None = -1,
    Meat = 101,
    Amber = 102,
    Gem = 103,
};
ENGINE_ENUM(EDropItemType, None, Meat, Amber, Gem)

/// The size of a piece of meat.
enum class EDropItemSize : int {
    Unknown = -1,
    Small = 1,
    Midium = 2,
    Large = 3,
};
ENGINE_ENUM(EDropItemSize, Unknown, Small, Midium, Large)

/// An enemy's special drop. `Unknown` and `Meat` share their number.
enum class EDropObjectType : int {
    Unknown = 0,
    Meat = 0,
    Amber = 1,
    Horn = 2,
};
ENGINE_ENUM(EDropObjectType, Unknown, Meat, Amber, Horn)

}  // namespace Tarnwick
