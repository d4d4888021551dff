#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace Preview {

/// Appends the corners of the meshes on and below `root`, as they are posed now, in world space.
void CollectPoints(const Engine::SceneObject& root, std::vector<Engine::Vector3>& points);

/// The nearest place from which a camera, turned by `rotation`, sees all the points. `slope` is half the width and
/// half the height of what it sees one unit ahead.
Engine::Vector3 FramePoints(const std::vector<Engine::Vector3>& points, Engine::Quaternion rotation,
                            Engine::Vector2 slope);

}  // namespace Preview
