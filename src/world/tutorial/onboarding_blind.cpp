/*
 * Runs each pointing as one coroutine, `Co_Point`, which `Appear` starts after storing the target
 * and the action. It fits the hole, fades the dim in while the hole shrinks, waits for a tap, then
 * fades out and forgets the target. The button's interactable flag carries the tap:
 * `OnButtonEvent` clears it and the waiting coroutine sees that. Changes to the hole's scale or
 * position go through setters that end in `UpdatePadding`, so the four rectangles follow it.
 */
#include "world/tutorial/onboarding_blind.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
namespace BehaviourExtensions = Quillane::BehaviourExtensions;

ENGINE_REGISTER(OnboardingBlind)

void OnboardingBlind::Appear(RectTransform* target, std::function<void()> onClick) {
    _target = target;
    _onClick = std::move(onClick);
    BehaviourExtensions::SwapCoroutine(*this, _coPoint, Co_Point());
}

void OnboardingBlind::CancelAppear() {
    StopAllRoutines();
    Forget();
    SetAlpha(0);
}

// An empty `_fittedTo` stops `LateUpdate` from refitting, and an empty `_coPoint` tells a
// `Co_Point` that is still inside its action that the pointing is over.
void OnboardingBlind::Forget() {
    _fittedTo.reset();
    _target = nullptr;
    _onClick = nullptr;
    _coPoint = nullptr;
}

Routine OnboardingBlind::Co_Point() {
    const int play = ++_playCount;
    // The target may have been made this frame, and has its place only once the layouts have run.
    if (_target) co_await EndOfFrame();
    if (!_target) {
        // Nothing will end this pointing, so the dim of the one that it cut short must not stay.
        Forget();
        SetAlpha(0);
        co_return;
    }

    FitHoleToTarget();
    SetScale_Target(DIRECT_START_SCALE);
    SetAlpha(0);
    // Taps count only once the hole has closed in.
    BTN_Button->SetInteractable(false);
    co_await Co_Fade(_appearCurve, _appearTime, 1, DIRECT_END_SCALE);

    // Runs a copy, because the action may call `Appear` or `CancelAppear`, and either replaces
    // `_onClick` while it would still be executing.
    if (const std::function<void()> onClick = _onClick) {
        BTN_Button->SetInteractable(true);
        while (BTN_Button->Interactable()) co_await NextFrame();
        // A beat still running would go on setting the scale against the fade-out, so it is ended
        // and the ring put back to rest.
        BehaviourExtensions::ReleaseCoroutine(_coNudge);
        SetScale_Target(DIRECT_END_SCALE);
        onClick();
        if (play != _playCount || !_coPoint) co_return;  // The action has cancelled this, or begun another pointing.
    } else {
        co_await Until(&Input::PointerWentDown);
    }

    co_await Co_Fade(_disappearCurve, _disappearTime, 0, DIRECT_START_SCALE);
    Forget();
}

bool OnboardingBlind::WantsPress() const {
    return Alpha() > 0;
}

void OnboardingBlind::OnPointerDown(const PointerData&) {
    // Only while the hole waits for its tap: as it closes in or fades out the ring is already moving.
    if (!_onClick || !BTN_Button->Interactable()) return;
    BehaviourExtensions::SwapCoroutine(*this, _coNudge, Co_Nudge());
}

// Half a sine wave over the rest scale: at 0.175 s of 0.35 s the ring is at 1.2, and it ends back
// at 1.
Routine OnboardingBlind::Co_Nudge() {
    for (float elapsed = 0; elapsed < NUDGE_TIME; elapsed += Time::Delta()) {
        SetScale_Target(DIRECT_END_SCALE + NUDGE_SCALE * std::sin(Math::PI * elapsed / NUDGE_TIME));
        co_await NextFrame();
    }
    SetScale_Target(DIRECT_END_SCALE);
}

// Starts from the current alpha and scale, so it has no jump at its start. The end values are set
// after the loop, since the last frame rarely falls exactly on `duration`; a duration of 0 goes
// straight to them.
Routine OnboardingBlind::Co_Fade(Curve curve, float duration, float endAlpha, float endScale) {
    const float beginAlpha = Alpha();
    const float beginScale = Scale_Target();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float progress = curve.Evaluate(elapsed / duration);
        SetAlpha(Math::Lerp(beginAlpha, endAlpha, progress));
        SetScale_Target(Math::Lerp(beginScale, endScale, progress));
        co_await NextFrame();
    }
    SetAlpha(endAlpha);
    SetScale_Target(endScale);
}

void OnboardingBlind::LateUpdate() {
    if (!_fittedTo || !_target) return;
    // Refits only when the target's version or the screen size has changed. The fit leaves the
    // hole's scale alone, so it can happen in the middle of a fade.
    if (*_fittedTo != std::pair(_target->WorldVersion(), Screen::Size())) FitHoleToTarget();
}

void OnboardingBlind::FitHoleToTarget() {
    _fittedTo = std::pair(_target->WorldVersion(), Screen::Size());
    const Vector2 size = _target->Size();
    // A 120 by 80 target with a margin of 40 on both axes gives 160 by 120, which the minimum
    // raises to 200 by 200.
    RTF_Target->SetSize(glm::max(size + _targetMargin, Vector2(MIN_TARGET_AREA_SIZE)));
    // Allows for differing pivots: if the target's is (0, 0) and the hole's (0.5, 0.5), the 120 by
    // 80 target yields the local point (60, 40), its middle.
    SetWorldPosition_Target(_target->TransformPoint(Vector3(size * (RTF_Target->Pivot() - _target->Pivot()), 0)));
    FitFrameToTarget(size);
}

// Scales the border so that the window's corners round off its short side, up to the limit. A 140
// by 100 window with radius 50 gives scale 1; with an inset of 10 the image becomes 160 by 120,
// leaving exactly that window open.
void OnboardingBlind::FitFrameToTarget(Vector2 targetSize) {
    if (!_frame) return;
    const Vector2 window = targetSize + _framePadding;
    const float scale = std::min(std::min(window.x, window.y) / 2 / _frameWindowRadius, _frameMaxScale);
    _frame->SetBorderScale(scale);
    RectTransform& rect = _frame->GetRectTransform();
    rect.SetAnchoredPosition(Vector2(0));
    rect.SetSize(window + 2 * _frameWindowInset * scale);
}

float OnboardingBlind::Alpha() const {
    return CVG_Group->Alpha();
}

void OnboardingBlind::SetAlpha(float alpha) {
    CVG_Group->SetAlpha(alpha);
    CVG_Group->SetInteractable(alpha > 0);
    CVG_Group->SetBlocksHits(alpha > 0);
}

// The scale is set evenly on all axes, so x speaks for them.
float OnboardingBlind::Scale_Target() const {
    return RTF_Target->LocalScale().x;
}

void OnboardingBlind::SetScale_Target(float scale) {
    RTF_Target->SetLocalScale(Vector3(std::max(0.0f, scale)));
    UpdatePadding();
}

void OnboardingBlind::SetWorldPosition_Target(Vector3 position) {
    RTF_Target->SetPosition(position);
    UpdatePadding();
}

// Works from the centre of the layer. On 1000 by 2000, a 200 by 200 hole centred at (100, -200)
// leaves 500 to the left, 300 to the right, 1100 above and 700 below.
void OnboardingBlind::UpdatePadding() {
    if (!RTF_Self || !RTF_Target || !RTF_Left || !RTF_Right || !RTF_Up || !RTF_Down) return;

    const auto place = [](RectTransform& side, Vector2 position, Vector2 size) {
        side.SetAnchoredPosition(position);
        // A hole that reaches past the screen's edge would give a negative size.
        side.SetSizeDelta(glm::max(size, Vector2(0)));
    };
    const Vector2 screen = RTF_Self->Size() / 2.0f;
    const Vector2 centre = RTF_Target->AnchoredPosition();
    const Vector2 hole = RTF_Target->Size() * Scale_Target() / 2.0f;
    // The upper and lower strips are centred on the hole, so they need extra width to reach the
    // far edge: 1200 for a hole 100 off centre on a screen 1000 wide.
    const float fullWidth = 2 * (screen.x + std::abs(centre.x));
    place(*RTF_Left, {centre.x - hole.x, centre.y}, {screen.x + centre.x - hole.x, 2 * hole.y});
    place(*RTF_Right, {centre.x + hole.x, centre.y}, {screen.x - centre.x - hole.x, 2 * hole.y});
    place(*RTF_Up, {centre.x, centre.y + hole.y}, {fullWidth, screen.y - centre.y - hole.y});
    place(*RTF_Down, {centre.x, centre.y - hole.y}, {fullWidth, screen.y + centre.y - hole.y});
}

void OnboardingBlind::OnButtonEvent(Button& button) {
    // Ends the wait in `Co_Point`, and keeps a second tap from counting.
    if (BTN_Button == &button) button.SetInteractable(false);
}

}  // namespace Tarnwick
