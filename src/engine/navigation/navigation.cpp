/*
 * Hands walkable ground to the navigation world while its component is enabled, and answers
 * queries for the nearest walkable point from the mesh baked there.
 */
#include "engine/navigation/navigation.h"

#include "engine/core/global.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(NavGround)

void NavGround::AppendTo(NavGeometry& geometry) const {
    const auto inWorld = [this](GroundPolygon polygon) {
        for (Vector2& point : polygon) {
            // The height is dropped after the transform: under a ground moved to (10, 0, 5),
            // unturned and unscaled, the point (1, 2) becomes (11, 7).
            const Vector3 world = GetTransform().TransformPoint({point.x, 0.0f, point.y});
            point = {world.x, world.z};
        }
        return polygon;
    };
    for (const GroundPolygon& polygon : _polygons) geometry.ground.push_back(inWorld(polygon));
    for (const GroundPolygon& hole : _holes) geometry.obstacles.push_back(inWorld(hole));
}

void NavGround::OnEnable() {
    Global<NavWorld>().Add(*this);
}

void NavGround::OnDisable() {
    Global<NavWorld>().Remove(*this);
}

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float maxDistance) {
    // Asking for the current mesh may bake it first, so a query can cost far more than a lookup.
    const std::optional<NavPoint> point = Global<NavWorld>().CurrentMesh().Nearest(position, maxDistance);
    return point ? std::optional(point->position) : std::nullopt;
}

}  // namespace Engine
