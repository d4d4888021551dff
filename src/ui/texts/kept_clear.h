#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine {
class SceneObject;
}

namespace Tarnwick {

/// The player's dinosaur, which the numbers and the panels that float over the field keep off, so that the player can
/// always read it.
class KeptClear {
public:
    static void Set(Engine::SceneObject* body);
    /// Its outline on the screen, in pixels from the lower left: the top and the foot of its middle, and its width at
    /// half its height, of its meshes at rest, with room above for a head raised by `poseRoom` of its height. None
    /// without a body, a camera or meshes.
    static std::optional<Engine::Rect> Outline(float poseRoom);
};

}  // namespace Tarnwick
