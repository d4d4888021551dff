#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The pooled objects of the world. The name is part of the pool's resource path.
enum class EIngameObjectType : int {
    Unknown = -1,
    Pool_Amber = 1,
    Pool_Gem = 2,
    Pool_Bullet = 3,
    Pool_Big_Bullet = 4,
    Pool_Meat_Small = 100,
    Pool_Meat_Medium = 101,
    Pool_Meat_Large = 102,
};
ENGINE_ENUM(EIngameObjectType, Unknown, Pool_Amber, Pool_Gem, Pool_Bullet, Pool_Big_Bullet, Pool_Meat_Small,
            Pool_Meat_Medium, Pool_Meat_Large)

}  // namespace Tarnwick
