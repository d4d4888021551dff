/*
 * Runs the draw screen as a chain of callbacks: Show starts the openings, their end or the skip
 * button leads to the results, and the last card dealt brings up the continue button. Without
 * results the openings lead straight to that button. Tapping it calls Hide, which resets both
 * child views and then runs the waiting callbacks. Init wires the children and leaves the screen
 * hidden, so it has to come before Show.
 */
#include "rewards/gacha/views/gacha_main_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "rewards/gacha/views/gacha_open_view.h"
#include "session/props/anim_sync.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(GachaMainView_Base)
ENGINE_REGISTER(GachaMainView)

void GachaMainView::Init(GachaResultView::BuyHandler onTryBuy) {
    _gachaOpenView->Init();
    _gachaOpenView->SyncWith(*_animSyncSender);
    _gachaResultView->Init([this] { ShowContinueButton(); }, std::move(onTryBuy));
    Hide();
}

void GachaMainView::Show(const GachaViewData& data, bool showResult, const GachaBonusData& bonus,
                         std::function<void()> done) {
    // Both callbacks wait until Hide, which runs the one from the data first and passes over empty
    // ones.
    _onHide.push_back(data.OnHideCallback);
    _onHide.push_back(std::move(done));
    BTN_TapToContinue->GetObject().SetActive(false);
    GetObject().SetActive(true);
    if (!_gachaOpenView) {
        Log::Error("GachaOpenView is null");
        return;
    }
    // The cards are filled before the openings start, because from then on the skip button can
    // call ShowResult.
    if (showResult) _gachaResultView->SetResultData(data, bonus);
    BTN_SkipToResult->GetObject().SetActive(showResult);
    _gachaOpenView->Show(data, [this, showResult] { OnFinishShowOpenView(showResult); });
}

void GachaMainView::Hide() {
    _gachaOpenView->Hide();
    _gachaResultView->Hide();
    BTN_SkipToResult->GetObject().SetActive(false);
    BTN_TapToContinue->GetObject().SetActive(false);
    GetObject().SetActive(false);
    // Taken first: a callback may start the next presentation, which adds its own.
    for (const auto& callback : std::exchange(_onHide, {})) {
        if (callback) callback();
    }
}

void GachaMainView::UpdateBonusView(int remainAdCount, int totalAdCount) {
    if (!_gachaResultView) {
        Log::Error("[GachaMainView - UpdateBonusView] GachaResultView is null");
        return;
    }
    _gachaResultView->SetBonusRewardAdCount(remainAdCount, totalAdCount);
}

void GachaMainView::OnButtonEvent(Button& button) {
    if (&button == BTN_TapToContinue) Hide();
    if (&button == BTN_SkipToResult) ShowResult();
}

void GachaMainView::OnFinishShowOpenView(bool showResult) {
    if (showResult) {
        ShowResult();
    } else {
        ShowContinueButton();
    }
}

void GachaMainView::ShowResult() {
    BTN_SkipToResult->GetObject().SetActive(false);
    // Hiding releases the routine of the openings, so after a skip its end callback cannot bring
    // up the results a second time.
    _gachaOpenView->Hide();
    _gachaResultView->Show({});
}

void GachaMainView::ShowContinueButton() {
    BTN_TapToContinue->GetObject().SetActive(true);
}

}  // namespace Tarnwick
