/*
 * Provides two banner views, of which only the gem subscription has behaviour here. It shows one
 * of two icons, depending on whether interstitial ads are on, and its button opens the
 * subscription's purchase screen without going through `Buy`.
 */
#include "shop/views/shop_product_view_banners.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "session/audio/audio_helper.h"
#include "shop/subscription/gem_subscription_manager.h"

namespace Tarnwick {

ENGINE_REGISTER(ShopProductView_NoAdsDesc_Base)
ENGINE_REGISTER(ShopProductView_NoAdsDesc)
ENGINE_REGISTER(ShopProductView_Subscription_Gem_Base)
ENGINE_REGISTER(ShopProductView_Subscription_Gem)

void ShopProductView_Subscription_Gem::SetIsInterstitialOn(bool isInterstitialOn) {
    IMG_Icon_WithNoads->GetObject().SetActive(isInterstitialOn);
    IMG_Icon_WithoutNoads->GetObject().SetActive(!isInterstitialOn);
}

void ShopProductView_Subscription_Gem::OnButtonEvent(Engine::Button& button) {
    // Presses of other buttons are ignored, without a sound.
    if (BTN_Buy != &button) return;
    GemSubscriptionManager::ShowPurchaseView();
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

}  // namespace Tarnwick
