#pragma once

#include "engine/core/enum.h"

namespace Tarnwick {

/// The effect of an ally's hit.
enum class EAttackParticleType : int {
    Unknown = -1,
    Blood = 1,
    Gold = 2,
    Ice = 3,
    Fire = 4,
};
ENGINE_ENUM(EAttackParticleType, Unknown, Blood, Gold, Ice, Fire)

}  // namespace Tarnwick
