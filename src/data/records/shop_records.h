#pragma once

#include <optional>
#include <string>

#include "data/kinds/currency_type.h"
#include "data/kinds/shop_kinds.h"
#include "data/statics/data.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class IShopPityData;

/// A section of the shop. Its id is its `EShopCategory`.
class ShopProductCategory final : public Quillane::Data {
public:
    std::string name;
    int order = 0;

    EShopCategory ShopCategoryEnum() const { return _shopCategoryEnum; }

    void ParseJson() override;

    TABLE_COLUMNS(ShopProductCategory, name, order)

private:
    EShopCategory _shopCategoryEnum = EShopCategory::Unknown;
};

/// One thing that a product grants.
class ShopProductItem final : public Quillane::Data {
public:
    int amount = 0;
    int group_id = 0;
    int item_id = 0;
    int item_type = 0;

    /// Null, with a warning, for an unknown group.
    static const Quillane::Rows<ShopProductItem>* GetProductItems(int groupId);

    EShopProductItemType ShopProductItemTypeEnum() const { return _itemTypeEnum; }

    void ParseJson() override;

    TABLE_COLUMNS(ShopProductItem, amount, group_id, item_id, item_type)

private:
    EShopProductItemType _itemTypeEnum = EShopProductItemType::Unknown;
};

/// One way to pay for a product.
class ShopCostData final : public Quillane::Data {
public:
    int cooldown_interval = 0;  ///< Seconds.
    int cost_type = 0;
    int cost_value = 0;  ///< The price, or for money the id of an `IAPProduct`.
    int expose_style = 0;
    int expose_value = 0;  ///< Seconds for which a timed offer stands.
    int fake_off_percent = 0;
    int group_id = 0;
    int order = 0;
    bool use_cooldown = false;

    /// Null, with a warning, for an unknown group.
    static const Quillane::Rows<ShopCostData>* GetCostDatas(int groupId);
    /// The last row with this value.
    static const ShopCostData* GetCostDataByCostValue(int value);

    ECurrencyType CurrencyTypeEnum() const { return _currencyTypeEnum; }
    EShopCostExposeStyle CostExposeStyleEnum() const { return _costExposeStyleEnum; }

    void ParseJson() override;

    TABLE_COLUMNS(ShopCostData, cooldown_interval, cost_type, cost_value, expose_style, expose_value, fake_off_percent,
                  group_id, order, use_cooldown)

private:
    ECurrencyType _currencyTypeEnum = ECurrencyType::Unknown;
    EShopCostExposeStyle _costExposeStyleEnum = EShopCostExposeStyle::Unknown;
};

/// Something on sale.
class ShopProduct final : public Quillane::Data {
public:
    int category = 0;
    int cost_group_id = 0;
    std::string desc;
    bool enable = false;
    int item_group_id = 0;
    std::string name;
    int number_of_purchases = 0;  ///< The limit, or 0 for none.
    int order_in_category = 0;
    int pity_id = 0;  ///< 0 for none.
    std::string thumbnail;

    /// Sorted by `order_in_category`; null, with a warning, for a category without products.
    static const Quillane::Rows<ShopProduct>* GetProducts(int categoryId);
    static const Quillane::Rows<ShopProduct>* GetProducts(const ShopProductCategory& category) {
        return GetProducts(category.id);
    }
    /// The last row with this group.
    static const ShopProduct* GetProductByCostGroupId(int groupId);

    const ShopProductCategory* GetShopProductCategory() const;
    Engine::Asset<Engine::Sprite> ThumbnailSprite() const;
    const Quillane::Rows<ShopCostData>* CostDatas() const { return ShopCostData::GetCostDatas(cost_group_id); }
    const Quillane::Rows<ShopProductItem>* Items() const { return ShopProductItem::GetProductItems(item_group_id); }

    void ParseJson() override;

    TABLE_COLUMNS(ShopProduct, category, cost_group_id, desc, enable, item_group_id, name, number_of_purchases,
                  order_in_category, pity_id, thumbnail)
};

/// An amount of currency on sale that grows with the player's progress.
class ShopDynamicAmountData final : public Quillane::Data {
public:
    int amount = 0;
    int currency_type = 0;
    int exp_percent = 0;
    int group = 0;
    int level = 0;

    /// The first row beyond this progress, or else the group's last; null for an unknown group.
    static const ShopDynamicAmountData* GetNearData(int group, int level, int expPercent);
    /// The growth rate of that row.
    static std::optional<int> TryGetNearGrowthRate(int group, int level, int expPercent);
    /// Level and percent as one number that grows with both.
    static int ConvertGrowthRate(int level, int expPercent);

    ECurrencyType CurrencyType() const { return _currencyType; }

    void ParseJson() override;

    TABLE_COLUMNS(ShopDynamicAmountData, amount, currency_type, exp_percent, group, level)

private:
    ECurrencyType _currencyType = ECurrencyType::Unknown;
};

/// Two products, of which the first is on sale until the first purchase and the second after it.
class ShopFirstPurchaseData final : public Quillane::Data {
public:
    bool enable = false;
    int first_purchase_category = 0;
    int first_purchase_product_id = 0;
    int non_first_purchase_product_id = 0;

    /// Null, with an error, for a category without rows.
    static const Quillane::Rows<ShopFirstPurchaseData>* GetDatas(EShopFirstPurchaseCategory category);

    EShopFirstPurchaseCategory Category() const { return _category; }

    void ParseJson() override;

    TABLE_COLUMNS(ShopFirstPurchaseData, enable, first_purchase_category, first_purchase_product_id,
                  non_first_purchase_product_id)

private:
    EShopFirstPurchaseCategory _category = EShopFirstPurchaseCategory::Unknown;
};

/// The promise of a better egg after a number of purchases.
class ShopPityData final : public Quillane::Data {
public:
    std::string desc;
    int gacha_reward_id = 0;  ///< The id of that egg.
    int required_count = 0;

    /// The row's live counter. Null for id 0, and, with an error, for an unknown id.
    static IShopPityData* GetPityData(int id);

    void ParseJson() override;

    TABLE_COLUMNS(ShopPityData, desc, gacha_reward_id, required_count)
};

}  // namespace Tarnwick
