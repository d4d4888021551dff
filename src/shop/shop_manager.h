#pragma once

#include <functional>

#include "data/kinds/shop_kinds.h"
#include "shop/zone_unlock_query.h"

namespace Engine {
class RectTransform;
}

namespace Tarnwick {

class IShopCostData;
class IShopProduct;

/// The shop as the rest of the game sees it: its start-up, its screen, purchases, and what is on offer now.
///
/// Nothing is charged for a product that is priced in money: it is granted at once.
class ShopManager {
public:
    static constexpr int PLATINUM_EGG_PRODUCT_ID = 201;
    static constexpr int DIAMOND_EGG_PRODUCT_ID = 211;
    static constexpr int FREE_PLATINUM_EGG_PRODUCT_ID = 231;

    ShopManager() = delete;

    /// Builds the catalogue and the screen, once. The first time, the screen and `done` come a frame later, when the
    /// session has set up its field; from then on `done` is called at once.
    static void TryRestoreIAPProducts(std::function<void()> done);
    /// Whether the start-up has finished.
    static bool IsIAPRestored();

    /// Opens the shop, scrolled to a category if one is given. `onHideCallback` runs once, when the shop next closes.
    static void ShowShop(std::function<void()> onHideCallback, EShopCategory scrollCategory = EShopCategory::Unknown);
    static void HideShop();
    static bool IsVisibleShop();
    /// What the screen calls when it has closed.
    static void InvokeHideCallback();
    /// Shows in `parent` the latest chapter pack that can be bought, or else the first gem packs.
    static void PlaceRecommendedProductView(Engine::RectTransform* parent);

    /// Pays `cost` and grants the product. `done` may come inside the call, or after a video.
    static void OnTryBuy(IShopProduct* product, IShopCostData* cost, std::function<void(bool isBought)> done);
    /// Counts one purchase of every chapter pack.
    static void CompletePurchasePack();

    /// Null, with an error, for an id that is not in the catalogue.
    static IShopProduct* GetProduct(int productId);
    /// Which of a first-purchase pair is on offer now; null for a product that is in no pair.
    static IShopProduct* GetProductByCheckFirstPurchase(int productId);
    /// Whether the first product of any of the category's pairs has been bought.
    static bool CheckFirstPurchased(EShopFirstPurchaseCategory category);
    /// Whether the wallet covers the cost.
    static bool CheckPurchasable(const IShopCostData& cost);
    static bool CheckActiveCategory(EShopCategory category);
    static bool CheckActiveProductView(const IShopProduct& product);

    /// For the red dot: a cooldown has run out, or a pack has just come on sale.
    static bool CheckPurchasableWithoutCurrency();
    /// For the red dot: the wallet or a video can pay for something.
    static bool CheckPurchasableWithCurrency();

    // What the player's growth has opened. The bottom bar sets these.
    static bool IsActivePackAndEggCategory();
    static void SetActivePackAndEggCategory(bool isActive);
    static bool IsActiveAdsCostDiamondEgg();
    static void SetActiveAdsCostDiamondEgg(bool isActive);
    /// Whether the one free platinum egg is on offer.
    static bool IsFreePlatinumEgg();
    static void SetFreePlatinumEgg(bool isActive);
    /// Whether it has been taken.
    static bool IsBuyFreePlatinumEgg();

    /// Chapter packs come on sale with their zones. These two do nothing until the start-up has finished.
    static void RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query);
    static void UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query);

    static int GetCurrencyKeyAAmount();
    static int GetCurrencyKeyBAmount();
};

}  // namespace Tarnwick
