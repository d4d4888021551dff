/*
 * Shows one day's reward amount in a popup and, on a click, hands the remembered product to the
 * claim handler before closing.
 */
#include "shop/subscription/gem_subscription_claim_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

ENGINE_REGISTER(GemSubscriptionClaimView_Base)
ENGINE_REGISTER(GemSubscriptionClaimView)

void GemSubscriptionClaimView::Init(std::function<bool(EProductName)> onClickClaimButton) {
    _onClickClaimButton = std::move(onClickClaimButton);
    Hide();
}

void GemSubscriptionClaimView::Show(EProductName productName, int amount, std::function<void()> onHideCallback) {
    // Leaving early keeps the open popup's product, amount and callback together.
    if (GetObject().IsActiveSelf()) return;
    _productName = productName;
    TMP_Amount->SetText(Engine::Text::Format("x{0}", amount));
    Open(std::move(onHideCallback));
}

void GemSubscriptionClaimView::Hide() {
    GetObject().SetActive(false);
}

void GemSubscriptionClaimView::OnButtonEvent(Engine::Button& button) {
    if (BTN_Claim != &button) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    // The claim comes before Close, so whoever waits for the popup to close can already see its
    // effect on the record.
    if (_onClickClaimButton) _onClickClaimButton(_productName);
    Close();
}

}  // namespace Tarnwick
