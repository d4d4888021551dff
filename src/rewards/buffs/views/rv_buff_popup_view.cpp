/*
 * Opens and closes the popup and passes its work on to the cards. Init fills the cards and leaves
 * the popup hidden; Show may start the tutorial on the free card, and Hide reports back through
 * the callback that Show was given.
 */
#include "rewards/buffs/views/rv_buff_popup_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "rewards/buffs/views/buff_tutorial.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(RVBuffPopupView_Base)
ENGINE_REGISTER(RVBuffPopupView)

void RVBuffPopupView::Init(std::span<const RVBuffInst> buffs, const RVBuffDetailView::BuffHandler& onGetFree,
                           const RVBuffDetailView::BuffHandler& onPlayRV) {
    if (buffs.empty()) Log::Error("[RVBuffPopupView] RV Buff List is null or empty.");
    for (std::size_t i = 0; i < std::min(buffs.size(), _detailViews.size()); ++i) {
        _detailViews[i]->Init(buffs[i], onGetFree, onPlayRV);
    }
    Hide();
}

void RVBuffPopupView::Show(std::function<void()> onHide) {
    // A call while the popup is open is dropped whole, its `onHide` included.
    if (std::exchange(_isShowing, true)) return;
    _onHide = std::move(onHide);
    GetObject().SetActive(true);
    if (!BuffTutorial::IsDue()) return;
    // Cards without a buff report `Unknown` and so can't match.
    const auto freeCard = std::ranges::find(_detailViews, ERewardBuffType::AttackDamage, &RVBuffDetailView::BuffType);
    if (freeCard != _detailViews.end()) (*freeCard)->StartOnboarding();
}

void RVBuffPopupView::Hide() {
    _isShowing = false;
    GetObject().SetActive(false);
    // The callback is taken out before it runs, so it fires once per Show, and it may itself call
    // Show with a new one.
    if (const auto onHide = std::exchange(_onHide, nullptr)) onHide();
}

void RVBuffPopupView::Refresh() {
    for (RVBuffDetailView* card : _detailViews) card->Refresh();
}

void RVBuffPopupView::OnButtonEvent(Button& button) {
    if (&button != BTN_Close) return;
    Hide();
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

void RVBuffPopupView::LateUpdate() {
    for (RVBuffDetailView* card : _detailViews) card->RefreshTime();
}

}  // namespace Tarnwick
