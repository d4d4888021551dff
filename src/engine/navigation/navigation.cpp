#include "engine/navigation/navigation.h"

#include "engine/core/global.h"
#include "engine/navigation/nav_world.h"
#include "engine/scene/register.h"

namespace Engine {

ENGINE_REGISTER(NavGround)

void NavGround::AppendPolygons(std::vector<GroundPolygon>& polygons) const {
    for (const GroundPolygon& polygon : _polygons) {
        for (Vector2& point : polygons.emplace_back(polygon)) {
            const Vector3 world = GetTransform().TransformPoint({point.x, 0.0f, point.y});
            point = {world.x, world.z};
        }
    }
}

void NavGround::OnEnable() {
    Global<NavWorld>().Add(*this);
}

void NavGround::OnDisable() {
    Global<NavWorld>().Remove(*this);
}

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float maxDistance) {
    const std::optional<NavPoint> point = Global<NavWorld>().CurrentMesh().Nearest(position, maxDistance);
    return point ? std::optional(point->position) : std::nullopt;
}

}  // namespace Engine
