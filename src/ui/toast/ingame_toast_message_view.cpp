/*
 * Plays a notice as one coroutine that slides it in, holds it and slides it out, with the
 * coroutine's handle serving as the sign that a notice is up. The layer, set apart from the
 * message, decides the place, the drawing order and whether a popup's dimming cuts the notice
 * short.
 */
#include "ui/toast/ingame_toast_message_view.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/ui/widgets/modal_dim.h"
#include "foundation/ui/widgets/notice_placer.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(IngameToastMessageView_Base)
ENGINE_REGISTER(IngameToastMessageView)

namespace {

constexpr float SLIDE_TIME = 0.25f;
constexpr float HOLD_HEIGHT = 50;
constexpr float LEAVE_HEIGHT = 120;

}  // namespace

void IngameToastMessageView::Init() {
    if (IMG_Bg) {
        IMG_Bg->SetColor(_bgColor);
        // With no sprite set, the template's own stays.
        if (_bgSprite) IMG_Bg->SetSprite(_bgSprite);
    }
    if (RTF_Align) RTF_Align->SetAnchoredPosition(_posOffset);
    if (TMP_Message) {
        TMP_Message->SetFont(_fontAsset);
        TMP_Message->SetStyle(_fontMaterial);
    }
}

void IngameToastMessageView::Show(std::string_view message, float showingDuration, std::function<void()> doneCallback) {
    TMP_Message->SetText(message);
    BehaviourExtensions::SwapCoroutine(*this, _coShow, Co_Show(showingDuration, std::move(doneCallback)));
}

const std::string& IngameToastMessageView::Message() const {
    return TMP_Message->GetText();
}

void IngameToastMessageView::HideImmediately() {
    // Stopping the routine skips its slide out and its callback, so the alpha has to be cleared
    // here.
    BehaviourExtensions::ReleaseCoroutine(_coShow);
    CVG_Msg->SetAlpha(0);
}

void IngameToastMessageView::SetLayer(ToastLayer layer) {
    _layer = layer;
    if (RTF_Align) {
        const bool isField = layer == ToastLayer::Field;
        const Vector2 anchor{0.5f, isField ? 0.0f : 0.5f};
        RTF_Align->SetAnchors(anchor, anchor);
        // The offset counts from the anchor, the foot of the parent for the field and its middle
        // otherwise, so both change together.
        RTF_Align->SetAnchoredPosition(isField ? _fieldPosOffset : _posOffset);
        // What the field says of itself keeps its place over the field; over a screen, a notice takes the screen's
        // band.
        if (auto* placer = RTF_Align->GetObject().GetComponentInParent<NoticePlacer>()) placer->SetEnabled(!isField);
    }
    auto* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    // The template's order is read once, before the first overwrite; read again after a field
    // notice, it would give the field's order instead.
    if (!_screenOrder) _screenOrder = canvas->SortingOrder();
    canvas->SetSortingOrder(layer == ToastLayer::Field ? _fieldOrder : *_screenOrder);
}

void IngameToastMessageView::Update() {
    if (_layer == ToastLayer::Field && IsShowing() && ModalDim::IsAnyUp()) HideImmediately();
}

Routine IngameToastMessageView::Co_Show(float showingDuration, std::function<void()> doneCallback) {
    // The slides add to the hold: a duration of 2 keeps the notice up for 0.25 + 2 + 0.25 = 2.5
    // seconds.
    co_await Co_Slide(0, HOLD_HEIGHT, 0, 1);
    co_await Seconds(showingDuration);
    co_await Co_Slide(HOLD_HEIGHT, LEAVE_HEIGHT, 1, 0);
    if (doneCallback) doneCallback();
}

Routine IngameToastMessageView::Co_Slide(float fromY, float toY, float fromAlpha, float toAlpha) {
    co_await Motion::Co_StepFromZero(SLIDE_TIME, [&](float ratio) {
        // The curve shapes the height only, while the alpha runs straight: halfway in it is 0.5
        // whatever the curve gives.
        _rtfSelf->SetAnchoredPosition({0, Math::Lerp(fromY, toY, _curve.Evaluate(ratio))});
        CVG_Msg->SetAlpha(Math::Lerp(fromAlpha, toAlpha, ratio));
    });
    // Settles on the exact end: a curve that ended at 0.98 would leave the slide in at 49, not 50.
    _rtfSelf->SetAnchoredPosition({0, toY});
    CVG_Msg->SetAlpha(toAlpha);
}

}  // namespace Tarnwick
