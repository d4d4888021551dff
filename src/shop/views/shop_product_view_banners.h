#pragma once

#include "shop/views/shop_product_view.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

class ShopProductView_NoAdsDesc_Base : public ShopProductView {
protected:
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Desc;

    ENGINE_COMPONENT(ShopProductView_NoAdsDesc_Base, ShopProductView, IMG_Icon, TMP_Desc)
};

/// Explains the no-ads badge. All that it says is in its template.
class ShopProductView_NoAdsDesc : public ShopProductView_NoAdsDesc_Base {
    ENGINE_COMPONENT(ShopProductView_NoAdsDesc, ShopProductView_NoAdsDesc_Base)
};

class ShopProductView_Subscription_Gem_Base : public ShopProductView {
protected:
    Engine::Ref<Engine::Button> BTN_Buy;
    Engine::Ref<Engine::Image> IMG_Icon, IMG_Icon_WithNoads, IMG_Icon_WithoutNoads;
    Engine::Ref<Engine::Label> TMP_Name;

    ENGINE_COMPONENT(ShopProductView_Subscription_Gem_Base, ShopProductView, BTN_Buy, IMG_Icon, IMG_Icon_WithNoads,
                     IMG_Icon_WithoutNoads, TMP_Name)
};

/// Leads from the shop to the subscription's purchase screen.
class ShopProductView_Subscription_Gem : public ShopProductView_Subscription_Gem_Base {
public:
    /// Whether there are ads that the subscription could promise to remove.
    void SetIsInterstitialOn(bool isInterstitialOn);
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnInit() override { SetIsInterstitialOn(Delegates().isInterstitialOn); }

    ENGINE_COMPONENT(ShopProductView_Subscription_Gem, ShopProductView_Subscription_Gem_Base)
};

}  // namespace Tarnwick
