#include "characters/player/wall_slide.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr float MOVE_RADIUS = 0.5f;  ///< The distance kept from a wall.
constexpr float TOLERANCE = 0.05f;
constexpr float RAY_HEIGHT = 0.25f;
constexpr float RAY_LENGTH = 1.25f;
constexpr float SIDE_ANGLE = 30.0f;
/// Within this of square on, a wall stops the walker instead of turning it aside.
constexpr float HEAD_ON_ANGLE = 6.0f;
/// A longer step, in a slow frame, could end inside a wall that the rays did not reach.
constexpr float MAX_STEP = RAY_LENGTH - TOLERANCE;

}  // namespace

Vector3 StepAlongWalls(Vector3 position, Vector3 forward, float length, LayerMask walls) {
    const float step = std::min(length, MAX_STEP);
    const auto cast = [&](Vector3 direction) {
        return Physics::Raycast(position + Math::UP * RAY_HEIGHT, direction, RAY_LENGTH, walls);
    };
    // Every move follows a ray, and none goes backwards: in a tight corner either would end inside the other wall.
    const auto advance = [&](Vector3 direction, const std::optional<RayHit>& hit) {
        return position + direction * (hit ? Math::Clamp(hit->distance - MOVE_RADIUS, 0.0f, step) : step);
    };

    const auto ahead = cast(forward);
    if (!ahead || ahead->distance > MOVE_RADIUS + TOLERANCE) return advance(forward, ahead);

    const float slant = Math::SignedAngle(-Math::Flat(ahead->normal), forward, Math::UP);
    const bool isHeadOn = std::abs(slant) < HEAD_ON_ANGLE;
    const Vector3 aside = Math::AngleAxis(isHeadOn || slant > 0.0f ? SIDE_ANGLE : -SIDE_ANGLE, Math::UP) * forward;
    const auto side = cast(aside);
    if (!side) return advance(aside, side);

    if (isHeadOn) {
        const Vector3 otherSide = Math::AngleAxis(-SIDE_ANGLE, Math::UP) * forward;
        return cast(otherSide) ? advance(forward, ahead) : advance(otherSide, std::nullopt);
    }
    if (side->distance <= ahead->distance) return advance(forward, ahead);
    const Vector3 along = Math::Normalize(Math::Flat(side->point - ahead->point));
    return advance(along, cast(along));
}

}  // namespace Tarnwick
