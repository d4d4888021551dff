/*
 * Passes the player's choice of payment to the caller's request, and locks the buttons until the
 * answer arrives. A refusal unlocks them, while a success leaves them locked until the next Show.
 * Init must run before any press, since it supplies both callbacks.
 */
#include "session/views/revive_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ReviveView_Base)
ENGINE_REGISTER(ReviveView)

namespace {

constexpr float READABLE_ALPHA = 0.9f;

}  // namespace

void ReviveView::Init(bool isFree, int gemCost, ReviveRequest onTryRevive, std::function<void()> onSkip) {
    SetFree(isFree);
    TMP_GemCost->SetText(Text::ToString(gemCost));
    _onTryRevive = std::move(onTryRevive);
    _onSkip = std::move(onSkip);
    Hide();
}

void ReviveView::Show(bool isGemReviveAvailable) {
    BTN_Gem->SetInteractable(isGemReviveAvailable);
    GetObject().SetActive(true);
    _isShowing = true;
    // Clears the lock that a successful revive leaves behind.
    _isLockButton = false;
}

void ReviveView::Hide() {
    GetObject().SetActive(false);
    _isShowing = false;
}

bool ReviveView::IsTimerViewShowing() const {
    return _isShowing && CVG_Middle->Alpha() > READABLE_ALPHA;
}

void ReviveView::SetTime(float progress, int remainingTime) {
    // The bar empties as time passes: a progress of 0.25 leaves it three quarters full.
    IMG_Fill->SetFillAmount(1.0f - progress);
    // Stores the new number and compares the old one, so the text is rebuilt only when the number
    // changes and not on every call.
    if (std::exchange(_cachedRemainingTime, remainingTime) != remainingTime)
        TMP_Timer->SetText(Text::ToString(remainingTime));
}

void ReviveView::SetCount(int count, int countLimit) {
    // `count` is the number already used: 1 of 3 shows "(2/3)".
    TMP_RemainingCount->SetText(Text::Format("({0}/{1})", countLimit - count, countLimit));
}

void ReviveView::OnButtonEvent(Button& button) {
    // The lock covers skipping too, so the player cannot leave while a payment is pending.
    if (_isLockButton) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);

    if (&button == BTN_Free) {
        Pay(EPayment::Free);
        // The free offer is used up by the press, whatever the answer; from then on the paid
        // buttons and the skip button are shown.
        SetFree(false);
    } else if (&button == BTN_RV) {
        Pay(EPayment::Ads);
    } else if (&button == BTN_Gem) {
        Pay(EPayment::Gem);
    } else if (&button == BTN_Skip) {
        _onSkip();
    }
}

void ReviveView::SetFree(bool isFree) {
    BTN_Free->GetObject().SetActive(isFree);
    for (const auto& button : {BTN_RV, BTN_Gem, BTN_Skip}) button->GetObject().SetActive(!isFree);
}

void ReviveView::Pay(EPayment payment) {
    // Locks before asking, because the answer may come during the call itself. Locking afterwards
    // would undo the unlock of an immediate refusal.
    _isLockButton = true;
    _onTryRevive(payment, WhileAlive(this, [this](bool isRevived) {
                     if (!isRevived) _isLockButton = false;
                 }));
}

}  // namespace Tarnwick
