/*
 * Cuts the product list where needed and then builds the section's views from it.
 */
#include "shop/views/external_shop_category_view.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(ExternalShopCategoryView)

bool ExternalShopCategoryView::Init(EShopCategory category, ShopProducts products, const ShopDelegates& delegates,
                                    float posY) {
    const bool isGrid = category != EShopCategory::IAP_ChapterPack;
    // Seven products become the first three, but chapter packs are not cut.
    if (isGrid && products.size() > MAX_GRID_PRODUCTS) products.resize(MAX_GRID_PRODUCTS);
    return Begin(category, products, delegates, posY) && CreateProductViews();
}

}  // namespace Tarnwick
