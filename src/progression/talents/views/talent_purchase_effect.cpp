/*
 * Plays the ring of a purchase: hidden during the delay, then growing from 0.6 to 1.5 while its
 * alpha follows a curve, then hidden again before the callback runs. Disabling the object stops it
 * and leaves it hidden.
 */
#include "progression/talents/views/talent_purchase_effect.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"

namespace Tarnwick {

ENGINE_REGISTER(TalentPurchaseEffect)

void TalentPurchaseEffect::Play(Engine::Vector2 pos, float delay, std::function<void()> done) {
    GetRectTransform().SetAnchoredPosition(pos);
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coPlay, Co_Play(delay, std::move(done)));
}

void TalentPurchaseEffect::OnDisable() {
    _coPlay.Stop();
    SetLook(0.0f, END_CIRCLE_SCALE);
}

Engine::Routine TalentPurchaseEffect::Co_Play(float delay, std::function<void()> done) {
    SetLook(0.0f, START_CIRCLE_SCALE);
    co_await Engine::Seconds(delay);
    co_await Quillane::Co_Over(ANIM_CIRLCE_TIME, [this](float ratio) {
        SetLook(_alphaCurve.Evaluate(ratio), Engine::Math::Lerp(START_CIRCLE_SCALE, END_CIRCLE_SCALE, ratio));
    });
    // Needed because the curve may end at any alpha; the default one ends at 1 and would leave the
    // ring in full view.
    SetLook(0.0f, END_CIRCLE_SCALE);
    if (done) done();
}

void TalentPurchaseEffect::SetLook(float alpha, float scale) {
    _canvasGroup->SetAlpha(alpha);
    IMG_Circle->GetTransform().SetLocalScale(Engine::Vector3(scale));
}

}  // namespace Tarnwick
