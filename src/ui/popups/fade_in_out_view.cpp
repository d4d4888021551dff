/*
 * Fades a canvas group to clear with FadeIn and to opaque with FadeOut. Both pass their end alpha
 * and curve to Fade, which either applies the result at once or starts a coroutine whose handle
 * stays in the view.
 */
#include "ui/popups/fade_in_out_view.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(FadeInOutView_Base)
ENGINE_REGISTER(FadeInOutView)

void FadeInOutView::FadeIn(bool immediate, std::function<void()> doneCallback) {
    Fade(FADE_IN_END_ALPHA, immediate, _animCurveFadeIn, std::move(doneCallback));
}

void FadeInOutView::FadeOut(bool immediate, std::function<void()> doneCallback) {
    Fade(FADE_OUT_END_ALPHA, immediate, _animCurveFadeOut, std::move(doneCallback));
}

void FadeInOutView::Fade(float endAlpha, bool immediate, const Curve& curve, std::function<void()> doneCallback) {
    if (immediate) {
        // A fade still running has to stop first, or it would go on writing its own alpha over the
        // final one.
        BehaviourExtensions::ReleaseCoroutine(_coFadeInOut);
        CVG_Root->SetAlpha(endAlpha);
        // The callback runs before this method returns. The test matters because calling an empty
        // std::function throws.
        if (doneCallback) doneCallback();
        return;
    }
    // Starting from the current alpha lets a reversed fade continue without a jump. The full time
    // is passed even for a shorter way, such as 0.4 to 1.
    BehaviourExtensions::SwapCoroutine(
        *this, _coFadeInOut,
        Motion::Co_Fade(CVG_Root, CVG_Root->Alpha(), endAlpha, _fadeInOutTime, curve, std::move(doneCallback)));
}

}  // namespace Tarnwick
