/*
 * Plays a bounce on click as a coroutine that multiplies the scale stored on waking by a curve
 * over time.
 */
#include "foundation/ui/widgets/simple_click_animation.h"

#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Quillane {

ENGINE_REGISTER(SimpleClickAnimation)

Engine::Curve SimpleClickAnimation::BasicCurve() {
    return Engine::Curve({{0.0f, 1.0f, 1.485121f, 1.485121f},
                          {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
                          {1.0f, 1.0f, -0.5665656f, -0.5665656f}});
}

void SimpleClickAnimation::OnClickButton() {
    if (GetObject().IsActiveInScene() && _style == EAnimationStyle::Bounce) {
        BehaviourExtensions::SwapCoroutine(*this, _coPlayAnimation, Co_Bounce());
    }
}

void SimpleClickAnimation::Awake() {
    _orgScale = GetTransform().LocalScale();
}

void SimpleClickAnimation::OnEnable() {
    // A bounce cut short by disabling leaves the scale part way; this undoes it.
    GetTransform().SetLocalScale(_orgScale);
}

void SimpleClickAnimation::OnDisable() {
    BehaviourExtensions::ReleaseCoroutine(_coPlayAnimation);
}

Engine::Routine SimpleClickAnimation::Co_Bounce() {
    // With a duration of 0 the loop is skipped, so nothing is divided by zero.
    for (float timer = 0.0f; timer < _duration; timer += Engine::Time::Delta()) {
        GetTransform().SetLocalScale(_orgScale * _curve.Evaluate(timer / _duration));
        co_await Engine::NextFrame();
    }
    // The loop ends before the curve is read at 1, so the exact scale is set here.
    GetTransform().SetLocalScale(_orgScale);
}

}  // namespace Quillane
