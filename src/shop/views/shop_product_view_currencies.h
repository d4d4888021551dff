#pragma once

#include "shop/views/shop_product_view.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

class ShopFirstPurchaseView;
class ShopProductCurrencyView;

class ShopProductView_IAP_Gems_Base : public ShopProductView {
public:
    /// A sparkle: `RTF_Pos` sits on an arm that turns about the picture's centre.
    struct Twincle {
        Engine::Ref<Engine::SceneObject> GO_Self;
        Engine::Ref<Engine::RectTransform> RTF_Self, RTF_Pos;

        ENGINE_FIELDS(Twincle, GO_Self, RTF_Self, RTF_Pos)
    };

protected:
    Engine::Ref<Engine::Button> BTN_Self;
    Engine::Ref<Engine::SceneObject> GO_Loading;
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Amount, TMP_Price, TMP_Dev_ProductID;
    std::vector<Twincle> LIST_CLS_Twincle;

    ENGINE_COMPONENT(ShopProductView_IAP_Gems_Base, ShopProductView, BTN_Self, GO_Loading, IMG_Icon, TMP_Amount,
                     TMP_Price, TMP_Dev_ProductID, LIST_CLS_Twincle)
};

/// A pack of gems for money. Until the first purchase it may show that product's twin, which also removes the ads.
class ShopProductView_IAP_Gems : public ShopProductView_IAP_Gems_Base {
public:
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnInit() override;
    void OnRefresh() override;
    void RefreshFirstPurchaseView();
    /// Scatters the sparkles, one to each sector around the picture.
    void ResetTwinclesPosition();

    Engine::OptionalRef<ShopFirstPurchaseView> _firstPurchseView;

    ENGINE_COMPONENT(ShopProductView_IAP_Gems, ShopProductView_IAP_Gems_Base, _firstPurchseView)
};

class ShopProductView_MeatAndAmber_Base : public ShopProductView {
protected:
    Engine::Ref<Engine::Button> BTN_Self;
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Amount;

    ENGINE_COMPONENT(ShopProductView_MeatAndAmber_Base, ShopProductView, BTN_Self, IMG_Icon, TMP_Amount)
};

/// A pack of meat or amber.
class ShopProductView_MeatAndAmber : public ShopProductView_MeatAndAmber_Base {
public:
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnRefresh() override;

    Engine::Ref<ShopProductCurrencyView> _currencyView;

    ENGINE_COMPONENT(ShopProductView_MeatAndAmber, ShopProductView_MeatAndAmber_Base, _currencyView)
};

}  // namespace Tarnwick
