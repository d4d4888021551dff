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
/// A longer step, in a slow frame, could end inside a wall that the rays did not reach.
constexpr float MAX_STEP = RAY_LENGTH - TOLERANCE;

}  // namespace

Vector3 StepAlongWalls(Vector3 position, Vector3 forward, float length, LayerMask walls) {
    const float step = std::min(length, MAX_STEP);
    const auto cast = [&](Vector3 direction) {
        return Physics::Raycast(position + Math::UP * RAY_HEIGHT, direction, RAY_LENGTH, walls);
    };

    const auto ahead = cast(forward);
    if (!ahead) return position + forward * step;
    const Vector3 stop = Math::MoveTowards(position, position + forward * (ahead->distance - MOVE_RADIUS), step);
    if (ahead->distance > MOVE_RADIUS + TOLERANCE) return stop;

    // Backing off and sliding follow none of the rays, and in a narrow corner could end inside the other wall.
    const auto ifClear = [&](Vector3 goal) {
        const float way = glm::distance(position, goal) + TOLERANCE;
        return Physics::Raycast(position + Math::UP * RAY_HEIGHT, goal - position, way, walls) ? position : goal;
    };

    const Vector3 toRight = Math::AngleAxis(SIDE_ANGLE, Math::UP) * forward;
    const auto right = cast(toRight);
    if (!right) return position + toRight * step;
    const Vector3 toLeft = Math::AngleAxis(-SIDE_ANGLE, Math::UP) * forward;
    const auto left = cast(toLeft);
    if (!left) return position + toLeft * step;

    const RayHit& roomier = right->distance > left->distance ? *right : *left;
    const bool isHeadOn = std::abs(right->distance - left->distance) <= TOLERANCE;
    if (isHeadOn || roomier.distance <= ahead->distance + TOLERANCE) return ifClear(stop);
    return ifClear(Math::MoveTowards(position, stop + Math::Flat(roomier.point - ahead->point), step));
}

}  // namespace Tarnwick
