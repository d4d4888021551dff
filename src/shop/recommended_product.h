#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/ref.h"
#include "shop/views/shop_product_view.h"

namespace Tarnwick {

/// Puts the shop's one recommendation on another screen. Views are kept for next time, and only the chosen one shows.
class RecommendedProduct {
public:
    static constexpr float GEM_VIEW_SIZE = 0.9f;
    static constexpr Engine::Vector2 GEM_VIEW_POSITION{0, -15};

    void ShowChapterPack(Engine::RectTransform& parent, IShopProduct& pack, const ShopDelegates& delegates);
    void ShowGems(Engine::RectTransform& parent, const ShopProducts& gemPacks, const ShopDelegates& delegates);

private:
    /// The views made under one parent.
    struct Views {
        std::map<const IShopProduct*, Engine::Ref<ShopProductView>> packs;
        Engine::Ref<Engine::Component> gems;
    };

    void ShowOnly(Engine::Component* view);

    std::unordered_map<Engine::Ref<Engine::RectTransform>, Views> _views;
    Engine::Ref<Engine::Component> _shown;
};

}  // namespace Tarnwick
