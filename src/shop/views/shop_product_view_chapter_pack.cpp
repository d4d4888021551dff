/*
 * Shows a pack's name, picture, currency items and price, and sells it. The static methods work
 * without a view: they name the pack's template and decide whether it may be offered, so a caller
 * can ask before creating anything. A refresh fills the item slots and then shows either the
 * sold-out state or the price, and a finished purchase triggers another refresh.
 */
#include "shop/views/shop_product_view_chapter_pack.h"

#include "data/records/remote_config.h"
#include "data/records/shop_records.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/resources/resource_caches.h"

namespace Tarnwick {
namespace {

using namespace Engine;

/// The number of the item's currency; none if it is something else.
std::optional<int> CurrencyOf(const IShopProductItem& item) {
    // A plain currency item carries the currency's number as its id. A dynamic one carries the key
    // of a row that names the currency, and without such a row the result is none.
    if (item.ItemTypeEnum() == EShopProductItemType::Currency) return item.ItemId();
    if (item.ItemTypeEnum() != EShopProductItemType::DynamicCurrency) return std::nullopt;
    const ShopDynamicAmountData* row = ShopDynamicAmountData::GetNearData(item.ItemId(), 0, 0);
    return row ? std::optional(row->currency_type) : std::nullopt;
}

}  // namespace

ENGINE_REGISTER(ShopProductView_ChapterPack_Base)
ENGINE_REGISTER(ShopProductView_ChapterPack)

std::string ShopProductView_ChapterPack::TemplatePath(const IShopProduct& pack) {
    // The pack with order 3 gets "Shop/ShopProductView_ChapterPack_3".
    return Text::Format("{0}_{1}", CHAPTER_PACK_PREFAB_PATH, pack.OrderInCategory());
}

bool ShopProductView_ChapterPack::IsExposed(const IShopProduct& pack, const Query<bool, int>& isZoneUnlocked,
                                            bool unanswered) {
    // The pack's order doubles as the zone number. A handler's "no" stands whatever `unanswered`
    // says, and only a non-zero remote setting overrides it.
    return isZoneUnlocked.Raise(pack.OrderInCategory()).value_or(unanswered) ||
           Quillane::StringExtension::RemoteConfigToInt(Quillane::RemoteConfig::SHOP_PRODUCT_EXPOSE_ALL) != 0;
}

void ShopProductView_ChapterPack::OnRefresh() {
    const IShopProduct& product = Product();
    GetObject().SetActive(true);
    TMP_Name->SetText(product.ProductName());
    IMG_Icon->SetSprite(product.ProductThumbnail());
    IMG_Icon->SetNativeSize();

    const std::vector<const IShopProductItem*> items = product.Items();
    // With 4 slots and 3 items the last slot is hidden; items beyond the slots are not shown.
    for (std::size_t index = 0; index < LIST_CLS_Item.size(); ++index) {
        const Item& slot = LIST_CLS_Item[index];
        slot.GO_Self->SetActive(index < items.size());
        const std::optional<int> currency = index < items.size() ? CurrencyOf(*items[index]) : std::nullopt;
        // Also skips a slot whose item is no currency, which stays visible but unfilled.
        if (!currency) continue;
        slot.IMG_Icon->SetSprite(
            Quillane::SimpleResourcePool<Sprite>::GetResource(Text::Format("Icons/Currency_{0}", *currency)));
        slot.TMP_Amount->SetText(Text::Format("x{0}", items[index]->Amount()));
    }

    ShowSoldOut(product.IsSoldOut());
    if (!product.IsSoldOut()) RefreshCost(Cost());
}

IShopCostData& ShopProductView_ChapterPack::Cost() const {
    const std::vector<IShopCostData*> moneyCosts = MoneyCosts();
    // The product needs at least one cost, as `back` on an empty list is undefined.
    return moneyCosts.empty() ? *Product().Costs().back() : *moneyCosts.front();
}

void ShopProductView_ChapterPack::OnButtonEvent(Button& button) {
    if (BTN_Buy != &button || IsLocked()) return;
    // The view refreshes after a failed purchase too, and the sound depends on the result.
    Buy(Product(), Cost(), [this](bool isBought) {
        Refresh();
        PlayPurchaseSound(isBought);
    });
}

}  // namespace Tarnwick
