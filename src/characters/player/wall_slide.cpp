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
/// Within this of square on, a flat wall turns the walker aside only slowly, the more slowly the squarer it is met,
/// and square on it stops it.
constexpr float HEAD_ON_ANGLE = 6.0f;
constexpr float HEAD_ON_SINE = 0.104528463f;  ///< Of that angle; a figure, so that every processor edges alike.
/// A surface whose normal turns by more than this between the rays is curved, or a corner.
constexpr float BEND_ANGLE = 2.0f;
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

    const Vector3 face = Math::Normalize(Math::Flat(ahead->normal));
    const float slant = Math::SignedAngle(-face, forward, Math::UP);
    if (std::abs(slant) >= HEAD_ON_ANGLE) {
        // Along the wall, on the side to which the walker leans.
        const Vector3 along = Math::Normalize(forward - face * glm::dot(forward, face));
        const auto blocked = cast(along);
        if (!blocked || blocked->distance > MOVE_RADIUS + step) return advance(along, blocked);
        // A joint of the wall juts out: follow the line through two of its points instead.
        const Vector3 aside = Math::AngleAxis(slant > 0.0f ? SIDE_ANGLE : -SIDE_ANGLE, Math::UP) * forward;
        const auto side = cast(aside);
        if (!side) return advance(aside, side);
        if (side->distance <= ahead->distance) return advance(along, blocked);
        const Vector3 chord = Math::Normalize(Math::Flat(side->point - ahead->point));
        return advance(chord, cast(chord));
    }

    const Vector3 aside = Math::AngleAxis(SIDE_ANGLE, Math::UP) * forward;
    const Vector3 otherSide = Math::AngleAxis(-SIDE_ANGLE, Math::UP) * forward;
    const auto side = cast(aside);
    if (!side) return advance(aside, side);
    const auto other = cast(otherSide);
    if (!other) return advance(otherSide, other);
    // It goes round a post, a trunk or a corner met square on, on the side with more room.
    const auto bends = [&](const RayHit& hit) { return Math::Angle(Math::Flat(hit.normal), face) > BEND_ANGLE; };
    if (bends(*side) || bends(*other)) {
        const Vector3 along = Math::AngleAxis(side->distance >= other->distance ? 90.0f : -90.0f, Math::UP) * -face;
        return advance(along, cast(along));
    }
    // Nearly square on to a flat face, as where a stick held still meets the side of a thicket: the walker edges
    // along it, by the share of the step that leans along the face, so that it comes round the end in time and yet
    // does not dart sideways. Without a lean it stops.
    const Vector3 lean = forward - face * glm::dot(forward, face);
    const float share = glm::length(lean) / HEAD_ON_SINE;
    if (share <= 0.0f) return advance(forward, ahead);
    const Vector3 along = lean / glm::length(lean);
    const auto blocked = cast(along);
    const float room = blocked ? Math::Clamp(blocked->distance - MOVE_RADIUS, 0.0f, step) : step;
    return position + along * std::min(room, step * std::min(share, 1.0f));
}

}  // namespace Tarnwick
