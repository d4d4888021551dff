/*
 * Plays a popup's opening and closing as coroutines that set a group's alpha and the panel's scale
 * together. Both use the handle _coPlay, so a new call replaces the motion in progress.
 */
#include "rewards/popup_motion.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using Quillane::BehaviourExtensions::SwapCoroutine;

ENGINE_REGISTER(PopupMotion)

void PopupMotion::Show(CanvasGroup& group) {
    GetObject().SetActive(true);
    SwapCoroutine(*this, _coPlay, Co_Show(&group));
}

void PopupMotion::Hide(CanvasGroup& group) {
    if (GetObject().IsActiveInScene()) SwapCoroutine(*this, _coPlay, Co_Hide(&group));
}

Routine PopupMotion::Co_Show(Ref<CanvasGroup> group) {
    for (float elapsed = 0.0f; elapsed < SHOW_PLAY_TIME; elapsed += Time::Delta()) {
        const float t = elapsed / SHOW_PLAY_TIME;
        Apply(*group, t, _showCurve.Evaluate(t));
        co_await NextFrame();
    }
    Apply(*group, 1.0f, 1.0f);
}

Routine PopupMotion::Co_Hide(Ref<CanvasGroup> group) {
    // Starting from the current values lets a hide that interrupts a show continue without a jump.
    const float startAlpha = group->Alpha();
    const float startScale = _panel->LocalScale().x;
    for (float elapsed = 0.0f; elapsed < HIDE_PLAY_TIME; elapsed += Time::Delta()) {
        // Divided by the show time, t stays below 0.2 / 0.4 = 0.5. The default hide curve reaches
        // 1 there, and the final Apply sets alpha and scale to exactly 0.
        const float t = elapsed / SHOW_PLAY_TIME;
        Apply(*group, Math::Lerp(startAlpha, 0.0f, t), Math::LerpUnclamped(startScale, 0.0f, _hideCurve.Evaluate(t)));
        co_await NextFrame();
    }
    Apply(*group, 0.0f, 0.0f);
    GetObject().SetActive(false);
}

void PopupMotion::Apply(CanvasGroup& group, float alpha, float scale) {
    group.SetAlpha(alpha);
    _panel->SetLocalScale(Math::ONE * scale);
}

}  // namespace Tarnwick
