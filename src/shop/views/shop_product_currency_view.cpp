/*
 * Draws a price as one active icon and a text. `Refresh` selects the icon, stores the amount and
 * rewrites the text; appearing on screen rewrites the text alone, from the stored values. Prices
 * in keys also read the player's count through two functions shared by all tags.
 */
#include "shop/views/shop_product_currency_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "shop/catalogue/shop_product.h"

namespace Tarnwick {
namespace {

using namespace Engine;

// An empty function counts as no keys held, so tags can be drawn before `InitStaticFunc`.
struct HeldKeys {
    std::function<int()> a;
    std::function<int()> b;
};

}  // namespace

ENGINE_REGISTER(ShopProductCurrencyView_Base)
ENGINE_REGISTER(ShopProductCurrencyView)

void ShopProductCurrencyView::InitStaticFunc(std::function<int()> onGetCurrentKeyAAmount,
                                             std::function<int()> onGetCurrentKeyBAmount) {
    Global<HeldKeys>() = {std::move(onGetCurrentKeyAAmount), std::move(onGetCurrentKeyBAmount)};
}

void ShopProductCurrencyView::Refresh(const IShopCostData& costData) {
    // Comes first because `RefreshText` picks its format by the type stored here.
    RefreshIcon(costData.CurrencyTypeEnum());
    _lastCurrencyValue = costData.CurrencyValue();
    RefreshText();
    Layout::Rebuild(GetRectTransform());
}

void ShopProductCurrencyView::RefreshIcon(ECurrencyType currencyType) {
    if (std::exchange(_lastShownCurrencyType, currencyType) == currencyType) return;
    for (const IconInfo& info : _iconInfos)
        info.IconImage->GetObject().SetActive(info.CurrencyTypeEnum == currencyType);
}

void ShopProductCurrencyView::RefreshText() {
    using enum ECurrencyType;
    // Unknown and USD match neither branch, so the label keeps its text.
    if (_lastShownCurrencyType == Key_A || _lastShownCurrencyType == Key_B) {
        const auto& held = _lastShownCurrencyType == Key_A ? Global<HeldKeys>().a : Global<HeldKeys>().b;
        // With 2 keys held and a price of 5 this reads "2/5".
        TMP_Price->SetText(Text::Format("{0}/{1}", held ? held() : 0, _lastCurrencyValue));
    } else if (_lastShownCurrencyType != Unknown && _lastShownCurrencyType != USD) {
        TMP_Price->SetText(Text::ToString(_lastCurrencyValue));
    }
}

}  // namespace Tarnwick
