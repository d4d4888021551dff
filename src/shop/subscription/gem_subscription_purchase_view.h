/*
 * Joins the cards of the two tiers to a screen that drops in. Show and Hide pass straight on to
 * the protected Open and Close of the base, which own the animation and the callback.
 */
#pragma once

#include "shop/subscription/gem_subscription_purchase_card_view.h"
#include "shop/views/drop_in_screen.h"

namespace Tarnwick {

class GemSubscriptionPurchaseView_Base : public DropInScreen {
protected:
    Engine::Ref<Engine::Button> BTN_Close, BTN_PrivacyPolicy, BTN_TermsOfService;

    ENGINE_COMPONENT(GemSubscriptionPurchaseView_Base, DropInScreen, BTN_Close, BTN_PrivacyPolicy, BTN_TermsOfService)
};

/// The screen that sells the subscriptions: one card for each tier.
class GemSubscriptionPurchaseView : public GemSubscriptionPurchaseView_Base {
public:
    /// Draws the cards, and hides the screen.
    void Init(const SubscribeAction& onTrySubscribe, const SubscriptionProducts& normalProducts,
              const SubscriptionProducts& superProducts, bool isInterstitialOn);
    // The callback is kept until the next Hide. A second Show before that replaces it, and the
    // first callback then never runs.
    void Show(std::function<void()> onHideCallback) { Open(std::move(onHideCallback)); }
    void Hide() { Close(); }

    void OnButtonEvent(Engine::Button& button) override;

private:
    // Either card may be left unset; Init checks both.
    Engine::Ref<GemSubscriptionPurchaseCardView_Normal> _normalView;
    Engine::Ref<GemSubscriptionPurchaseCardView_Super> _superView;

    ENGINE_COMPONENT(GemSubscriptionPurchaseView, GemSubscriptionPurchaseView_Base, _normalView, _superView)
};

}  // namespace Tarnwick
