#pragma once

#include <memory>

#include "shop/catalogue/shop_product_cost_inst.h"

namespace Tarnwick {

/// Gives the amount of a group of `ShopDynamicAmountData` for the player as they now stand.
using DynamicAmountFunction = int (&)(int group);

/// A `ShopProductItem` row.
class ShopProductItemInst final : public IShopProductItem {
public:
    ShopProductItemInst(const ShopProductItem& rawData, DynamicAmountFunction getDynamicAmount)
        : _rawData(rawData), _getDynamicAmount(getDynamicAmount) {}

    int Id() const override { return _rawData.id; }
    int GroupId() const override { return _rawData.group_id; }
    EShopProductItemType ItemTypeEnum() const override { return _rawData.ShopProductItemTypeEnum(); }
    int ItemId() const override { return _rawData.item_id; }
    int Amount() const override;

private:
    const ShopProductItem& _rawData;
    DynamicAmountFunction _getDynamicAmount;
};

/// A `ShopProduct` row with its costs, items, pity counter and count of purchases.
class ShopProductInst final : public IShopProduct {
public:
    explicit ShopProductInst(const ShopProduct& rawData) : _rawData(rawData) {}

    /// False, with an error, for a product without costs or without items; it must not be used then.
    bool Init(DynamicAmountFunction getDynamicAmount);

    int CostGroupId() const override { return _rawData.cost_group_id; }
    int CountOfCostDatas() const override { return static_cast<int>(_costDatas.size()); }
    int ItemGroupId() const override { return _rawData.item_group_id; }
    int CountOfItems() const override { return static_cast<int>(_items.size()); }
    EShopCategory ShopCategoryEnum() const override;
    int OrderInCategory() const override { return _rawData.order_in_category; }
    int ProductId() const override { return _rawData.id; }
    const std::string& ProductName() const override { return _rawData.name; }
    const std::string& ProductDesc() const override { return _rawData.desc; }
    Engine::Asset<Engine::Sprite> ProductThumbnail() const override { return _rawData.ThumbnailSprite(); }
    int NumberOfPurchased() const override { return _numberOfPurchased; }
    int NumberOfPurchases() const override { return _rawData.number_of_purchases; }
    bool Enable() const override { return _rawData.enable; }

    IShopCostData* GetCostGroupData(int index) override;
    const IShopProductItem* GetProductItem(int index) const override;
    IShopPityData* GetPityData() const override { return _pityData; }
    void UpdateNumberOfPurchased() override;

private:
    bool CheckIndex(int index, int count) const;
    std::string PreferenceKey() const;

    const ShopProduct& _rawData;
    std::vector<ShopProductCostInst> _costDatas;
    std::vector<ShopProductItemInst> _items;
    IShopPityData* _pityData = nullptr;
    int _numberOfPurchased = 0;
};

/// Two products that take turns in one place of the shop, by whether the first purchase has been made.
class ShopFirstPurchaseInst {
public:
    explicit ShopFirstPurchaseInst(const ShopFirstPurchaseData& rawData) : _rawData(rawData) {}

    int FirstPurchaseProductID() const { return _rawData.first_purchase_product_id; }
    int NonFirstPurchaseProductID() const { return _rawData.non_first_purchase_product_id; }
    bool HasFirstPurchaseProductID(int id) const { return id == FirstPurchaseProductID(); }
    bool HasNonFirstPurchaseProductID(int id) const { return id == NonFirstPurchaseProductID(); }
    bool HasAnyProductID(int id) const { return HasFirstPurchaseProductID(id) || HasNonFirstPurchaseProductID(id); }

private:
    const ShopFirstPurchaseData& _rawData;
};

}  // namespace Tarnwick
