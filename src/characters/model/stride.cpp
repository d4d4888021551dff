/*
 * Compares, late in each frame, the ground really covered with what the run clip would cover, and
 * gives the smoothed ratio to the animator.
 */
#include "characters/model/stride.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr int PACE = Animator::StringToHash("Pace");

}  // namespace

ENGINE_REGISTER(Stride)

void Stride::Start() {
    _lastPosition = GetTransform().Position();
}

void Stride::LateUpdate() {
    const Vector3 position = GetTransform().Position();
    const float covered = glm::length(Math::Flat(position - std::exchange(_lastPosition, position)));
    const float natural = _runSpeed * _armature->WorldScale().z * Time::Delta();
    // Avoids dividing by zero when no time passes; _lastPosition has already moved on.
    if (natural <= 0.0f) return;
    // At 60 frames a second, each frame closes 0.3 of the gap.
    _pace = Math::Lerp(_pace, std::min(covered / natural, MAX_PACE), SMOOTHING * Time::Delta());
    _anim->SetFloat(PACE, _pace);
}

}  // namespace Tarnwick
