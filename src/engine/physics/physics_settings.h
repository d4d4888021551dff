#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/layers.h"

namespace Engine {

/// Gravity, and which layers touch each other.
struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::array<LayerMask, 32> meets;  ///< By layer; always mutual.

    /// Reads Settings/Physics; without it all layers meet.
    static PhysicsSettings Load();
};

}  // namespace Engine
