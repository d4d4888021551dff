#pragma once

#include <functional>

#include "engine/core/math.h"

namespace Tarnwick {

class DropItemInfo;
class Item;

/// Bursts drops out of a point, as pooled pieces thrown up in a cone.
class DropItemEmitter {
public:
    static constexpr float DEFAULT_FORCE_FACTOR = 8.0f;

    /// With a negative `lifeTime` the pieces never sink away. Meat gains the bonus of the reward buffs.
    static void EmitItemAsCornShape(const DropItemInfo& dropItemInfo, Engine::Vector3 center,
                                    float forceFactor = DEFAULT_FORCE_FACTOR, float lifeTime = 0.0f);
    /// Throws an existing item, and changes nothing else about it.
    static void EmitItemPositionOnly(Item* item, Engine::Vector3 center);
    /// Where the player's final `Meat_Acquisition_Up` is read.
    static void SetOnGetStat(std::function<float()> onGetStat);
};

}  // namespace Tarnwick
