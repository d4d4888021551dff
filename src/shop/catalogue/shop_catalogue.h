#pragma once

#include <map>
#include <memory>
#include <vector>

#include "shop/catalogue/shop_product_inst.h"

namespace Tarnwick {

/// Every enabled product, by category and by id, and the first-purchase pairs. A faulty row is logged and left out.
class ShopCatalogue {
public:
    /// Each list is in the order of its category.
    using ProductsSet = std::map<EShopCategory, ShopProducts>;

    /// Builds it from the tables and the stored counts and times.
    ShopCatalogue();

    /// The row of a group of dynamic amounts that fits the player's progress, or null.
    static const ShopDynamicAmountData* GetDynamicAmountData(int group);
    static int GetDynamicAmount(int group);

    const ProductsSet& ProductsByCategory() const { return _productsSet; }
    /// Empty for a category without products.
    ShopProducts Products(EShopCategory category) const;
    /// By category, and in the order of each.
    ShopProducts AllProducts() const;
    IShopProduct* FindProduct(int productId) const;

    /// Null for a category without rows, or one that is switched off.
    const std::vector<ShopFirstPurchaseInst>* FindPairs(EShopFirstPurchaseCategory category) const;
    /// Whether the game shows interstitial ads, and so has a no-ads offer to make.
    bool IsInterstitialOn() const { return _isInterstitialOn; }

private:
    void CreateProductInstances(EShopCategory category);
    void CreateFirstPurchaseInstances(EShopFirstPurchaseCategory category);

    std::vector<std::unique_ptr<ShopProductInst>> _products;
    ProductsSet _productsSet;
    std::map<int, IShopProduct*> _productSetById;
    std::map<EShopFirstPurchaseCategory, std::vector<ShopFirstPurchaseInst>> _firstPurchaseSet;
    bool _isInterstitialOn;
};

}  // namespace Tarnwick
