/*
 * Drives animations by handing a step function the elapsed share of a duration, once a frame.
 * Three loops differ in whether they step before or after the frame's time is counted. Scaling and
 * fading build on the first and then set the exact end value.
 */
#include "ui/motion.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace Tarnwick::Motion {

using namespace Engine;

Routine Co_StepNow(float duration, Step step) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // With a duration of 0.2 and frames of 0.15 seconds the ratios are 0.75 and 1.5.
        step(elapsed / duration);
        co_await NextFrame();
    }
}

Routine Co_StepLater(float duration, Step step) {
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        step(elapsed / duration);
    }
}

Routine Co_StepFromZero(float duration, Step step) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        step(elapsed / duration);
        co_await NextFrame();
    }
}

Routine Co_Scale(Ref<Transform> target, Vector3 from, Vector3 to, float duration, Curve curve) {
    // Capturing by reference works because this routine's parameters outlive the inner routine it
    // awaits.
    co_await Co_StepNow(
        duration, [&](float ratio) { target->SetLocalScale(Math::LerpUnclamped(from, to, curve.Evaluate(ratio))); });
    target->SetLocalScale(to);
}

Routine Co_Fade(Ref<CanvasGroup> group, float from, float to, float duration, Curve curve,
                std::function<void()> doneCallback) {
    co_await Co_StepNow(duration, [&](float ratio) { group->SetAlpha(Math::Lerp(from, to, curve.Evaluate(ratio))); });
    group->SetAlpha(to);
    if (doneCallback) doneCallback();
}

}  // namespace Tarnwick::Motion
