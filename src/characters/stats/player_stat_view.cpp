/*
 * Gathers the stat reports of one frame into a queue and plays them as one timed sequence of
 * fading in, unrolling, revealing the lines, staying and fading out. `Show` starts `Co_Show`,
 * which waits a frame before it reads the queue; `_coShow` and `_isShowing` together decide
 * whether a report joins the batch or begins a new one. `Init` must come before the first report,
 * because the panel is placed relative to the position it stores.
 */
#include "characters/stats/player_stat_view.h"

#include <algorithm>

#include "characters/stats/player_stat_text.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using Quillane::BehaviourExtensions::SwapCoroutine;

ENGINE_REGISTER(PlayerStatView_Base)
ENGINE_REGISTER(PlayerStatView)

void PlayerStatView::Init() {
    if (_isInitialized) return;
    GetObject().SetActive(false);
    // Read once, because `ShowBackground` moves the panel and a later reading would include the
    // last batch's offset.
    _originYPos = RTF_Background->AnchoredPosition().y;
    _isInitialized = true;
}

void PlayerStatView::Show(const StatInfo& info) {
    if (!info.IsShow || info.Stat_Prev == info.Stat_Final) return;
    GetObject().SetActive(true);

    // True only while `Co_Show` waits out its first frame. A report that comes later clears the
    // queue and restarts the routine.
    const bool isCollecting = !_isShowing && _coShow.IsRunning();
    if (!isCollecting) _viewInfoQueue.clear();
    _viewInfoQueue.push_back(info);
    if (isCollecting) return;
    _isShowing = false;
    SwapCoroutine(*this, _coShow, Co_Show());
}

Routine PlayerStatView::Co_Show() {
    _CVG_Self->SetAlpha(0.0f);
    co_await NextFrame();  // The reports of one frame make one batch.

    _isShowing = true;
    const float lastDelay = DELAY_PER_TEXT * static_cast<float>(_viewInfoQueue.size());
    ShowBackground(std::min(_viewInfoQueue.size(), _texts.size()));
    ShowLines(lastDelay);

    co_await Co_Fade(0.0f, 1.0f, SHOW_TIME);
    co_await Seconds(lastDelay + STAY_TIME);
    co_await Co_Fade(1.0f, 0.0f, HIDE_TIME);
    _viewInfoQueue.clear();
    _coShow = nullptr;
    GetObject().SetActive(false);
}

// Three lines of height 40 give 102 + 2 × 40 = 182. `lineCount` must be at least 1, since the
// unsigned subtraction would wrap round at 0.
void PlayerStatView::ShowBackground(std::size_t lineCount) {
    // The panel's lower edge stays where the template has it, and the panel unrolls down to it.
    const float maxHeight = MIN_HEIGHT + _texts.at(0)->Height() * static_cast<float>(lineCount - 1);
    RTF_Background->SetPivot(SHOWING_PIVOT);
    RTF_Background->SetAnchoredPosition({RTF_Background->AnchoredPosition().x, _originYPos + maxHeight});
    if (_noticeBox) {
        _noticeBox->SetPivot(SHOWING_PIVOT);
        _noticeBox->SetAnchoredPosition(RTF_Background->AnchoredPosition());
        _noticeBox->SetSizeDelta({RTF_Background->SizeDelta().x, maxHeight});
    }
    SwapCoroutine(*this, _coScroll, Co_Scroll(maxHeight));
}

// With three reports the lines start at 0.15, 0.30 and 0.45 s, and each holds its old value for
// 0.45 s after its own fade. Reports beyond the number of widgets get no line.
void PlayerStatView::ShowLines(float lastDelay) {
    for (std::size_t i = 0; i < _texts.size(); ++i) {
        const bool isUsed = i < _viewInfoQueue.size();
        _texts[i]->GetObject().SetActive(isUsed);
        if (isUsed) _texts[i]->Show(_viewInfoQueue[i], DELAY_PER_TEXT * static_cast<float>(i + 1), lastDelay);
    }
}

Routine PlayerStatView::Co_Scroll(float maxHeight) {
    const float width = RTF_Background->SizeDelta().x;
    for (float time = 0.0f; time < SCROLL_TIME; time += Time::Delta()) {
        RTF_Background->SetSizeDelta({width, maxHeight * _scrollAnimCurve.Evaluate(time / SCROLL_TIME)});
        co_await NextFrame();
    }
    // The last frame may stop short of the curve's end, so the exact height is set here.
    RTF_Background->SetSizeDelta({width, maxHeight});
    _coScroll = nullptr;
}

Routine PlayerStatView::Co_Fade(float from, float to, float duration) {
    for (float time = 0.0f; time < duration; time += Time::Delta()) {
        _CVG_Self->SetAlpha(Math::Lerp(from, to, time / duration));
        co_await NextFrame();
    }
    _CVG_Self->SetAlpha(to);
}

}  // namespace Tarnwick
