/*
 * Animates one toast. The outer view places it and passes calls on to the item view, whose Co_Show
 * runs the whole life of a notice: fade in, hold, fade out, callback. Each fade moves between two
 * poses of height and alpha. A new notice replaces the running routine, so at most one is in
 * progress.
 */
#include "foundation/ui/toast/simple_toast_message_view.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Quillane {

using Engine::Asset;

ENGINE_REGISTER(SimpleToastMessageItemView)
ENGINE_REGISTER(SimpleToastMessageView)

void SimpleToastMessageItemView::Init(const Asset<Engine::Sprite>& bgSprite, Engine::Color bgColor,
                                      const Asset<Engine::Font>& font, const Asset<Engine::TextStyle>& fontMaterial) {
    if (bgSprite) {
        _imageBg->SetSprite(bgSprite);
    }
    _imageBg->SetColor(bgColor);
    SetFont(font, fontMaterial);
}

void SimpleToastMessageItemView::Show(std::string_view message, std::function<void()> done) {
    _tmpMessage->SetText(message);
    // The callback lives inside the routine, so replacing the routine drops the earlier notice's
    // callback too. The new notice starts again from the entering pose.
    BehaviourExtensions::SwapCoroutine(*this, _coShow, Co_Show(std::move(done)));
}

void SimpleToastMessageItemView::SetFont(const Asset<Engine::Font>& font,
                                         const Asset<Engine::TextStyle>& fontMaterial) {
    _tmpMessage->SetFont(font);
    _tmpMessage->SetStyle(fontMaterial);
}

Engine::Routine SimpleToastMessageItemView::Co_Show(std::function<void()> done) {
    co_await Co_Fade(ENTERING, SHOWN);
    // With a fade of 0.25 s on either side, the notice lasts about 2.5 s.
    co_await Engine::Seconds(HOLD_TIME);
    co_await Co_Fade(SHOWN, GONE);
    _coShow = nullptr;  // Before the callback, which may show the next toast.
    if (done) {
        done();
    }
}

Engine::Routine SimpleToastMessageItemView::Co_Fade(Pose begin, Pose end) {
    for (float timer = 0.0f; timer < FADE_TIME; timer += Engine::Time::Delta()) {
        const float progress = timer / FADE_TIME;
        // The curve shapes only the height. Halfway through entering, at 0.125 s, alpha is 0.5,
        // and a linear curve gives a height of 25.
        Apply({Engine::Math::Lerp(begin.height, end.height, _curve.Evaluate(progress)),
               Engine::Math::Lerp(begin.alpha, end.alpha, progress)});
        co_await Engine::NextFrame();
    }
    // The loop ends before progress reaches 1, so the exact end pose is set here.
    Apply(end);
}

void SimpleToastMessageItemView::Apply(Pose pose) {
    _rtfSelf->SetAnchoredPosition({0.0f, pose.height});
    _canvasGroup->SetAlpha(pose.alpha);
}

void SimpleToastMessageView::Init(Engine::Vector2 positionOffset, const Asset<Engine::Sprite>& bgSprite,
                                  Engine::Color bgColor, const Asset<Engine::Font>& font,
                                  const Asset<Engine::TextStyle>& fontMaterial) {
    // The template's place is read once, before any offset is added. With a place of 100 and an
    // offset of 20, a second Init gives 120 again, not 140.
    if (!_orgAlignPos) {
        _orgAlignPos = _rtfAlign->AnchoredPosition();
    }
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + positionOffset);
    _itemView->Init(bgSprite, bgColor, font, fontMaterial);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        canvas->SetSortingOrder(order);
    }
}

void SimpleToastMessageView::Show(std::string_view message, std::function<void()> done) {
    _itemView->Show(message, std::move(done));
}

void SimpleToastMessageView::SetFont(const Asset<Engine::Font>& font, const Asset<Engine::TextStyle>& fontMaterial) {
    _itemView->SetFont(font, fontMaterial);
}

}  // namespace Quillane
