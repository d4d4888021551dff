/*
 * Splits each of the two egg views into a base class, which holds the references to labels,
 * buttons and images, and a derived class, which holds the behaviour and its own state. Both
 * derived classes work through OnRefresh(), which fills those references from the products, and
 * OnButtonEvent(), which buys. Lists that describe the same slots are matched by index.
 */
#pragma once

#include "shop/views/shop_product_view.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

class ShopProductCurrencyView;

class ShopProductView_Egg1_Base : public ShopProductView {
protected:
    Engine::Ref<Engine::Button> BTN_Buy, BTN_BuyWithAds, BTN_BuyWithAds_Free;
    Engine::Ref<Engine::SceneObject> GO_BuyWithAds_RedDot, GO_BuyWithAds_Disabled, GO_Buy_RedDot;
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Name, TMP_Desc, TMP_PityDesc, TMP_Cooldown, TMP_Dev_ProductID;
    // One shows at a time, chosen by the product's place in its category.
    std::vector<Engine::Ref<Engine::SceneObject>> LIST_GO_Bg;

    ENGINE_COMPONENT(ShopProductView_Egg1_Base, ShopProductView, BTN_Buy, BTN_BuyWithAds, BTN_BuyWithAds_Free,
                     GO_BuyWithAds_RedDot, GO_BuyWithAds_Disabled, GO_Buy_RedDot, IMG_Icon, TMP_Name, TMP_Desc,
                     TMP_PityDesc, TMP_Cooldown, TMP_Dev_ProductID, LIST_GO_Bg)
};

/// One egg, for currency or for a video that has a cooldown. It hides itself when the shop says so.
class ShopProductView_Egg1 : public ShopProductView_Egg1_Base {
public:
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnRefresh() override;
    void RefreshPriceButton_Ads(IShopCostData& costData);
    void RefreshPriceButton_Default(IShopCostData& costData);
    void ShowVideoButtons(bool isCoolingDown, bool isFree);
    // Must not be called before `_costData_Ads` is set, as it reads the pointer without a check.
    bool IsCoolingDown() const;
    Engine::Routine Co_UpdateCooldown();

    Engine::Ref<ShopProductCurrencyView> _buyBtnCurrencyView;

    // Both point to costs that the product hands out and are not owned here. Each stays null until
    // a refresh meets a cost of its kind.
    IShopCostData* _costData_Ads = nullptr;
    IShopCostData* _costData_Default = nullptr;
    // Every refresh of an Ads cost goes through this one handle, with a new countdown or with
    // none.
    Engine::RoutineHandle _coUpdateCooldown;

    ENGINE_COMPONENT(ShopProductView_Egg1, ShopProductView_Egg1_Base, _buyBtnCurrencyView)
};

class ShopProductView_Egg2_Base : public ShopProductView {
public:
    /// The button of one of the two products.
    struct TryBuy {
        Engine::Ref<Engine::SceneObject> GO_Self;
        Engine::Ref<Engine::Button> BTN_Buy;
        Engine::Ref<Engine::Label> TMP_Amount;

        ENGINE_FIELDS(TryBuy, GO_Self, BTN_Buy, TMP_Amount)
    };

protected:
    Engine::Ref<Engine::Label> TMP_Name, TMP_Desc, TMP_PityDesc;
    std::vector<Engine::Ref<Engine::Image>> LIST_IMG_Icon;
    // Slot i shows and sells product i, with its price in entry i of `_currencyViews`.
    std::vector<TryBuy> LIST_CLS_TryBuy;

    ENGINE_COMPONENT(ShopProductView_Egg2_Base, ShopProductView, TMP_Name, TMP_Desc, TMP_PityDesc, LIST_IMG_Icon,
                     LIST_CLS_TryBuy)
};

/// One kind of egg in two amounts, which are two products.
class ShopProductView_Egg2 : public ShopProductView_Egg2_Base {
public:
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnRefresh() override;

    /// One for each slot.
    std::vector<Engine::Ref<ShopProductCurrencyView>> _currencyViews;

    ENGINE_COMPONENT(ShopProductView_Egg2, ShopProductView_Egg2_Base, _currencyViews)
};

}  // namespace Tarnwick
