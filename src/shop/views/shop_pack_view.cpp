/*
 * Draws the price and the sold-out state of a pack. RefreshCost can be called again once a price
 * arrives, since it sets each marker anew.
 */
#include "shop/views/shop_pack_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shop/catalogue/money_price.h"

namespace Tarnwick {

namespace Text = Engine::Text;

ENGINE_REGISTER(ShopPackView)

void ShopPackView::RefreshCost(const IShopCostData& cost) {
    const std::optional<std::string> price = MoneyPrice::Text(cost.CurrencyValue());
    const std::optional<float> amount = MoneyPrice::Amount(cost.CurrencyValue());
    const int percent = cost.FakeOffPercent();
    // An offer needs both a numeric amount, from which the crossed-out price is worked out, and a
    // percentage above 0.
    const bool isOffer = amount && percent > 0;

    GO_Loading->SetActive(!price);
    GO_FakeOff->SetActive(isOffer);
    TMP_Price->GetObject().SetActive(price.has_value());
    // The "BUY" caption and the offer badge take turns, and without a price the caption is hidden
    // too.
    TMP_Amount->GetObject().SetActive(price && !isOffer);
    if (!price) return;

    TMP_Price->SetText("$" + *price);
    if (isOffer) {
        TMP_FakeOffPercent->SetText(Text::Format("{0}%", percent));
        TMP_FakeOffCaption->SetText("OFFER");
        TMP_FaceOffCost->SetText(Text::Format("${0}", MoneyPrice::CrossedOut(*amount, percent)));
    } else {
        TMP_Amount->SetText("BUY");
    }
}

void ShopPackView::ShowSoldOut(bool isSoldOut) {
    GO_Purchased->SetActive(isSoldOut);
    BTN_Buy->GetObject().SetActive(!isSoldOut);
}

// The filter runs on a local list, so the product keeps its other costs. The result is empty for a
// product without a price in USD.
std::vector<IShopCostData*> ShopPackView::MoneyCosts() const {
    std::vector<IShopCostData*> costs = Product().Costs();
    std::erase_if(costs, [](const IShopCostData* cost) { return cost->CurrencyTypeEnum() != ECurrencyType::USD; });
    return costs;
}

}  // namespace Tarnwick
