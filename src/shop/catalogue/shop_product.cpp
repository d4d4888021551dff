/*
 * Gathers a product's costs and items into lists through the virtual counts and getters, so each
 * implementation supplies only access by index.
 */
#include "shop/catalogue/shop_product.h"

#include <algorithm>

namespace Tarnwick {

bool IShopProduct::IsContainItem(EShopProductItemType type) const {
    return std::ranges::any_of(Items(), [type](const IShopProductItem* item) { return item->ItemTypeEnum() == type; });
}

// The list is new on each call, but its pointers are the product's own, so changes made through
// them reach the product's costs.
std::vector<IShopCostData*> IShopProduct::Costs() {
    std::vector<IShopCostData*> costs;
    for (int index = 0; index < CountOfCostDatas(); ++index) costs.push_back(GetCostGroupData(index));
    return costs;
}

std::vector<const IShopProductItem*> IShopProduct::Items() const {
    std::vector<const IShopProductItem*> items;
    for (int index = 0; index < CountOfItems(); ++index) items.push_back(GetProductItem(index));
    return items;
}

}  // namespace Tarnwick
