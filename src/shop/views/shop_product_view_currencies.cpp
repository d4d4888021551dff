/*
 * Shows and sells currency packs, in one view for gems paid with money and in another for meat and
 * amber. Both fill their labels from the product's first item and first cost group, and pass that
 * same cost to `Buy`, so the price shown is the price charged. The gem view may first swap its
 * product for another, and it shows a loading object while the price is not known.
 */
#include "shop/views/shop_product_view_currencies.h"

#include "data/records/subscription_records.h"
#include "data/statics/data_base.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "session/audio/audio_helper.h"
#include "shop/catalogue/money_price.h"
#include "shop/views/shop_first_purchase_view.h"
#include "shop/views/shop_product_currency_view.h"
#include "ui/counters/gem_hud.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("ShopProductView_IAP_Gems", "#e6e6fa");

// Bounds for a sparkle's distance from the pivot of its arm.
constexpr float TWINCLE_MIN_DISTANCE = 35;
constexpr float TWINCLE_MAX_DISTANCE = 55;

}  // namespace

ENGINE_REGISTER(ShopProductView_IAP_Gems_Base)
ENGINE_REGISTER(ShopProductView_IAP_Gems)
ENGINE_REGISTER(ShopProductView_MeatAndAmber_Base)
ENGINE_REGISTER(ShopProductView_MeatAndAmber)

void ShopProductView_IAP_Gems::OnInit() {
    // Done here and not in `OnRefresh`, so the sparkles keep their places when the shop announces
    // a change.
    ResetTwinclesPosition();
    Refresh();
}

void ShopProductView_IAP_Gems::OnRefresh() {
    // Replaces the stored product, so everything below, a later purchase and the next refresh's
    // question all use the new one. This has to precede the first purchase badge, which depends on
    // the product's items.
    if (IShopProduct* twin = Delegates().onGetProductByCheckFirstPurchase(Product().ProductId())) SetProduct(*twin);
    RefreshFirstPurchaseView();
    ShowProductId(*TMP_Dev_ProductID);

    IShopProduct& product = Product();
    const int iapProductId = product.GetCostGroupData(0)->CurrencyValue();
    // Without a record the amount, picture and price keep what they showed before.
    if (!Quillane::DataBase::Get<IAPProduct>(iapProductId)) {
        LOG.Error("인앱 상품의 정보를 찾을 수 없습니다. productId: {0},  iapProductId: {1}", product.ProductId(),
                  iapProductId);
        return;
    }
    TMP_Amount->SetText(Text::ToString(product.GetProductItem(0)->Amount()));
    IMG_Icon->SetSprite(product.ProductThumbnail());
    // An empty result clears the price and turns the loading object on; a later refresh that finds
    // a price turns it off.
    const std::optional<std::string> price = MoneyPrice::Text(iapProductId);
    TMP_Price->SetText(price ? "$" + *price : "");
    GO_Loading->SetActive(!price);
}

void ShopProductView_IAP_Gems::RefreshFirstPurchaseView() {
    // The badge is optional in the template.
    if (!_firstPurchseView) return;
    const bool removesAds = Product().IsContainItem(EShopProductItemType::NoAds);
    _firstPurchseView->Refresh(removesAds ? EShopFirstPurchaseCategory::NoAds
                                          : EShopFirstPurchaseCategory::NonCategory);
}

void ShopProductView_IAP_Gems::ResetTwinclesPosition() {
    float begin = 0;
    for (const Twincle& twincle : LIST_CLS_Twincle) {
        // Each sparkle gets an equal sector, so random angles cannot bunch them all on one side.
        // With 4 sparkles a sector is 90 degrees, and the second lands between 90 and 180.
        const float end = begin + 360.0f / static_cast<float>(LIST_CLS_Twincle.size());
        twincle.GO_Self->SetActive(true);
        twincle.RTF_Pos->SetAnchoredPosition({Random::Range(TWINCLE_MIN_DISTANCE, TWINCLE_MAX_DISTANCE), 0});
        twincle.RTF_Self->SetLocalEulerAngles({0, 0, Random::Range(begin, end)});
        begin = end;
    }
}

void ShopProductView_IAP_Gems::OnButtonEvent(Button& button) {
    // A press while a purchase is running is dropped before the sound and before the counter is
    // touched.
    if (BTN_Self != &button || IsLocked()) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    GemHUD::SetSpreadQuestPos(GetTransform().Position());
    Buy(Product(), *Product().GetCostGroupData(0), &PlayPurchaseSound);
}

void ShopProductView_MeatAndAmber::OnRefresh() {
    IShopProduct& product = Product();
    TMP_Amount->SetText(Text::ToString(product.GetProductItem(0)->Amount()));
    IMG_Icon->SetSprite(product.ProductThumbnail());
    // The price tag chooses the icon and format from the cost's currency, so this view needs no
    // case for meat or amber.
    _currencyView->Refresh(*product.GetCostGroupData(0));
}

void ShopProductView_MeatAndAmber::OnButtonEvent(Button& button) {
    if (BTN_Self != &button || IsLocked()) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    // Unlike a chapter pack, this view does not refresh itself when the purchase ends; it relies
    // on the shop's change announcements.
    Buy(Product(), *Product().GetCostGroupData(0), &PlayPurchaseSound);
}

}  // namespace Tarnwick
