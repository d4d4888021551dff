#pragma once

#include "shop/views/shop_product_view.h"

namespace Tarnwick {

/// What the two kinds of pack share: a name, a price in money with its offer badge, and a sold-out state.
class ShopPackView : public ShopProductView {
protected:
    /// Shows the price, or the loading marker while the store has none.
    void RefreshCost(const IShopCostData& cost);
    void ShowSoldOut(bool isSoldOut);
    /// The product's prices in money, in order.
    std::vector<IShopCostData*> MoneyCosts() const;

    Engine::Ref<Engine::Button> BTN_Buy;
    Engine::Ref<Engine::SceneObject> GO_FakeOff, GO_Loading, GO_Purchased;
    Engine::Ref<Engine::Label> TMP_Name, TMP_Amount, TMP_Price, TMP_Purchased;
    Engine::Ref<Engine::Label> TMP_FaceOffCost, TMP_FakeOffPercent, TMP_FakeOffCaption;

    ENGINE_COMPONENT(ShopPackView, ShopProductView, BTN_Buy, GO_FakeOff, GO_Loading, GO_Purchased, TMP_Name, TMP_Amount,
                     TMP_Price, TMP_Purchased, TMP_FaceOffCost, TMP_FakeOffPercent, TMP_FakeOffCaption)
};

}  // namespace Tarnwick
