#pragma once

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Tarnwick {

/// One frame's share of a fighting enemy's turn towards its target.
inline void TurnToFace(Engine::Transform& owner, const Engine::Transform& target) {
    using namespace Engine;
    constexpr float ROTATE_SPEED = 15.0f;

    const Quaternion facing = Math::LookRotation(target.Position() - owner.Position());
    owner.SetRotation(Math::Lerp(owner.Rotation(), facing, Time::Delta() * ROTATE_SPEED));
}

}  // namespace Tarnwick
