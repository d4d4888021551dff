#pragma once

#include <string_view>

#include "shop/views/shop_product_view.h"

namespace Tarnwick {

/// Lays out the product views of one category, downwards from its top left corner.
class ShopSection : public Quillane::UIBase {
public:
    float ViewWidth() const;
    float ViewHeight() const { return _viewHeight; }
    float PositionY() const;
    void SetPosY(float posY);

protected:
    /// A view and the place that it was given when it was made.
    struct PlacedView {
        Engine::Ref<ShopProductView> view;
        Engine::Vector2 position;
    };

    /// Keeps what the views will need; false, with an error, for an unknown category or one without products.
    bool Begin(EShopCategory category, const ShopProducts& products, const ShopDelegates& delegates, float posY);
    /// Makes the views that show the category's products; false if it has none of its own, or they cannot be made.
    bool CreateProductViews();
    /// One centred view, which is given every product.
    bool CreateChildView(std::string_view path);

    Engine::Vector2 _padding{10, 10};
    EShopCategory _category = EShopCategory::Unknown;
    ShopDelegates _delegates;
    std::vector<PlacedView> _views;
    float _viewHeight = 0;

private:
    /// A centred grid of views, each with up to `bundleCount` neighbouring products that can still be bought.
    bool CreateChildViews(std::string_view path, std::size_t bundleCount);
    const ShopProductView* Place(const ShopProductView& original, Engine::Vector2 position,
                                 const ShopProducts& products);

    ShopProducts _products;

    ENGINE_COMPONENT(ShopSection, Quillane::UIBase, _padding)
};

}  // namespace Tarnwick
