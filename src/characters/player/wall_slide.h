#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Tarnwick {

/// Where a walker ends up after a step of `length` along `forward`. It stops short of a wall ahead, and then slides
/// along it to the side on which there is more room. Casts at most four rays.
Engine::Vector3 StepAlongWalls(Engine::Vector3 position, Engine::Vector3 forward, float length,
                               Engine::LayerMask walls);

}  // namespace Tarnwick
