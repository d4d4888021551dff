/*
 * Fades a banner in, holds it and fades it out again, all in one coroutine. Show swaps a fresh run
 * into `_coShow`, so a single run drives the alpha and the scale. A full run takes about 0.5 +
 * 1.25 + 0.5 seconds.
 */
#include "world/zones/zone_entering_view.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(ZoneEnteringView_Base)
ENGINE_REGISTER(ZoneEnteringView)

void ZoneEnteringView::Show(const std::string& message, std::function<void()> doneCallback) {
    TMP_Message->SetText(message);
    GetObject().SetActive(true);
    BehaviourExtensions::SwapCoroutine(*this, _coShow, Co_Show(std::move(doneCallback)));
}

void ZoneEnteringView::HideImmediately() {
    BehaviourExtensions::ReleaseCoroutine(_coShow);
    CVG_Msg->SetAlpha(0);
    GetObject().SetActive(false);
}

Routine ZoneEnteringView::Co_Show(std::function<void()> doneCallback) {
    for (float timer = 0; timer < FADE_TIME; timer += Time::Delta()) {
        SetArrival(timer / FADE_TIME);
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, so the full size and opacity are set here.
    SetArrival(1);
    co_await Seconds(SHOWING_DURATION);
    for (float timer = 0; timer < FADE_TIME; timer += Time::Delta()) {
        CVG_Msg->SetAlpha(1 - timer / FADE_TIME);
        co_await NextFrame();
    }
    // Hidden before the callback, because a callback that calls Show again would otherwise have
    // its new banner hidden.
    HideImmediately();
    if (doneCallback) doneCallback();
}

void ZoneEnteringView::SetArrival(float progress) {
    CVG_Msg->SetAlpha(progress);
    TMP_Message->GetTransform().SetLocalScale(Vector3(Math::Lerp(TXT_MIN_SCALE, 1.0f, progress)));
}

}  // namespace Tarnwick
