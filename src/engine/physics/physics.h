#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// The nearest solid collider along a ray.
struct RayHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

/// Asks what is where. Transforms are read at each physics step and at the first question of each frame.
class Physics {
public:
    /// Passes through triggers, and through a collider that holds the origin. The direction need not be a unit one.
    static std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                         LayerMask layers = LayerMask::All());
    /// Every collider that touches the sphere, triggers too, in a repeatable order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::All());
};

}  // namespace Engine
