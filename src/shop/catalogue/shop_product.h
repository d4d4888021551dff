#pragma once

#include <string>
#include <vector>

#include "data/counters/shop_product_pity_inst.h"
#include "data/kinds/currency_type.h"
#include "data/kinds/shop_kinds.h"
#include "engine/core/date_time.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}

namespace Tarnwick {

/// One way to pay for a product, with the times of its cooldown and of its window of exposure.
class IShopCostData {
public:
    virtual ~IShopCostData() = default;

    virtual int Id() const = 0;
    virtual int GroupId() const = 0;
    virtual int Order() const = 0;
    virtual ECurrencyType CurrencyTypeEnum() const = 0;
    /// The price; for money, the id of the store's product.
    virtual int CurrencyValue() const = 0;
    virtual EShopCostExposeStyle CostExposeStyleEnum() const = 0;
    virtual bool UseCooldown() const = 0;
    virtual int CooldownSeconds() const = 0;
    /// The length of a window in seconds.
    virtual int ExposeValue() const = 0;
    virtual Engine::DateTime LastUsed() const = 0;
    virtual Engine::DateTime LastStartExpose() const = 0;
    virtual int FakeOffPercent() const = 0;

    /// Starts the cooldown now.
    virtual void UpdateLastUse() = 0;
    /// Starts a window now.
    virtual void UpdateLastExpose() = 0;

    Engine::DateTime EndOfCooldown() const { return LastUsed().AddSeconds(CooldownSeconds()); }
    Engine::DateTime EndOfExpose() const { return LastStartExpose().AddSeconds(ExposeValue()); }
    /// Whether or not the cost uses its cooldown.
    bool IsInCooldown() const { return Engine::WallClock::Now() < EndOfCooldown(); }
    bool IsInExposeTime() const { return Engine::WallClock::Now() < EndOfExpose(); }
};

/// One thing that a product grants.
class IShopProductItem {
public:
    virtual ~IShopProductItem() = default;

    virtual int Id() const = 0;
    virtual int GroupId() const = 0;
    virtual EShopProductItemType ItemTypeEnum() const = 0;
    /// The currency, egg, ally or group of dynamic amounts.
    virtual int ItemId() const = 0;
    /// A dynamic amount is that of the player's present progress.
    virtual int Amount() const = 0;
};

/// Something on sale. It lives as long as the catalogue, and so the runtime.
class IShopProduct {
public:
    virtual ~IShopProduct() = default;

    virtual int CostGroupId() const = 0;
    virtual int CountOfCostDatas() const = 0;
    virtual int ItemGroupId() const = 0;
    virtual int CountOfItems() const = 0;
    virtual EShopCategory ShopCategoryEnum() const = 0;
    /// For a chapter pack, also the id of its zone.
    virtual int OrderInCategory() const = 0;
    virtual int ProductId() const = 0;
    virtual const std::string& ProductName() const = 0;
    virtual const std::string& ProductDesc() const = 0;
    virtual Engine::Asset<Engine::Sprite> ProductThumbnail() const = 0;
    /// How often it has been bought.
    virtual int NumberOfPurchased() const = 0;
    /// How often it may be; 0 for no limit.
    virtual int NumberOfPurchases() const = 0;
    virtual bool Enable() const = 0;

    /// A product has at least one cost and one item. Both give null, with an error, outside their list.
    virtual IShopCostData* GetCostGroupData(int index) = 0;
    virtual const IShopProductItem* GetProductItem(int index) const = 0;
    /// Null for a product without one.
    virtual IShopPityData* GetPityData() const = 0;
    /// Counts a purchase, and stores the count.
    virtual void UpdateNumberOfPurchased() = 0;

    bool CanPurchaseUnlimited() const { return NumberOfPurchases() == 0; }
    bool IsSoldOut() const { return !CanPurchaseUnlimited() && NumberOfPurchased() >= NumberOfPurchases(); }
    bool IsContainItem(EShopProductItemType type) const;
    std::vector<IShopCostData*> Costs();
    std::vector<const IShopProductItem*> Items() const;
};

/// None of them is null.
using ShopProducts = std::vector<IShopProduct*>;

}  // namespace Tarnwick
