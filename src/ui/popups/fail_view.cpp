/*
 * Fades the death panel between clear and opaque. Show and Hide choose the direction, time and
 * curve, and Lerp starts the fade if none is running.
 */
#include "ui/popups/fail_view.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(FailView_Base)
ENGINE_REGISTER(FailView)

void FailView::Show(bool immediate, std::function<void()> doneCallback) {
    if (CVG_Root && CVG_Root->Alpha() == 1) return;
    // An immediate request takes the same path with a duration of 0, so it too is refused while
    // another fade runs.
    Lerp(0, 1, immediate ? 0 : _showTime, _showAnimCurve, std::move(doneCallback));
}

void FailView::Hide(bool immediate) {
    Lerp(1, 0, immediate ? 0 : _hideTime, _hideAnimCurve, nullptr);
}

void FailView::Lerp(float from, float to, float duration, const Curve& curve, std::function<void()> doneCallback) {
    // The fades start from a fixed 0 or 1 instead of the current alpha, so one that cut in halfway
    // would make the panel jump.
    if (!CVG_Root || _coLerp.IsRunning()) return;
    Quillane::BehaviourExtensions::SwapCoroutine(
        *this, _coLerp, Motion::Co_Fade(CVG_Root, from, to, duration, curve, std::move(doneCallback)));
}

}  // namespace Tarnwick
