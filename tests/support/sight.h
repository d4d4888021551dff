#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Testing {

/// How much of a body the main camera shows, from 0 to 1, or none when it is out of the picture.
///
/// Of the pixels that the body's meshes cover when they are drawn alone, it counts those that change when the body is
/// hidden: whatever stands in front of the body hides it there, unless the body shows through. Only the world is
/// drawn, without the overlays.
std::optional<double> SeenShare(const Engine::SceneObject& body);

}  // namespace Testing
