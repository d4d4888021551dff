#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace Engine {
class CanvasGroup;
}

/// The frame-by-frame steps that the HUD's animations are made of. They run on game time.
namespace Tarnwick::Motion {

/// Gets the share of the time that has passed, which may be above 1 in the last step.
using Step = std::function<void(float ratio)>;

/// Steps at once, with this frame's time already counted, and ends a frame after the last step.
Engine::Routine Co_StepNow(float duration, Step step);
/// Steps from the next frame on, and ends in the frame of the last step.
Engine::Routine Co_StepLater(float duration, Step step);
/// Steps at once with 0, and ends without a step in the frame in which the time is up.
Engine::Routine Co_StepFromZero(float duration, Step step);

/// Scales `target` along a curve, which may overshoot, and leaves it at `to`.
Engine::Routine Co_Scale(Engine::Ref<Engine::Transform> target, Engine::Vector3 from, Engine::Vector3 to,
                         float duration, Engine::Curve curve);
/// Fades `group` along a curve, leaves it at `to` and calls back, if there is a callback; at once for no duration.
Engine::Routine Co_Fade(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float duration,
                        Engine::Curve curve, std::function<void()> doneCallback);

}  // namespace Tarnwick::Motion
