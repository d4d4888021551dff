#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The places in a zone that do something when the dinosaur walks into them.
enum class EZoneObjectType : int {
    Unknwon = -1,
    Mainbase = 0,
    AncientStone = 1,
    Cave = 2,
    Upgrader = 3,
};
ENGINE_ENUM(EZoneObjectType, Unknwon, Mainbase, AncientStone, Cave, Upgrader)

}  // namespace Tarnwick
