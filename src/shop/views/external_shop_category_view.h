#pragma once

#include "shop/views/shop_section.h"

namespace Tarnwick {

/// The first products of one category, for a screen other than the shop. Its views refresh themselves.
class ExternalShopCategoryView : public ShopSection {
public:
    static constexpr std::size_t MAX_GRID_PRODUCTS = 3;

    bool Init(EShopCategory category, ShopProducts products, const ShopDelegates& delegates, float posY);

    ENGINE_COMPONENT(ExternalShopCategoryView, ShopSection)
};

}  // namespace Tarnwick
