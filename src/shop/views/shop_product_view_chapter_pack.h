#pragma once

#include <string>

#include "shop/views/shop_pack_view.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

class ShopProductView_ChapterPack_Base : public ShopPackView {
public:
    /// The slot of one of the pack's items.
    struct Item {
        Engine::Ref<Engine::SceneObject> GO_Self;
        Engine::Ref<Engine::Image> IMG_Icon;
        Engine::Ref<Engine::Label> TMP_Amount;

        ENGINE_FIELDS(Item, GO_Self, IMG_Icon, TMP_Amount)
    };

protected:
    std::vector<Item> LIST_CLS_Item;
    Engine::Ref<Engine::Image> IMG_Icon;

    ENGINE_COMPONENT(ShopProductView_ChapterPack_Base, ShopPackView, LIST_CLS_Item, IMG_Icon)
};

/// The pack that comes on sale with one zone. Slots for anything but currency stay as the template has them.
class ShopProductView_ChapterPack : public ShopProductView_ChapterPack_Base {
public:
    static constexpr std::string_view CHAPTER_PACK_PREFAB_PATH = "Shop/ShopProductView_ChapterPack";

    /// Each pack has a template of its own.
    static std::string TemplatePath(const IShopProduct& pack);
    /// Whether the pack's zone is open, or every pack is on sale regardless. `unanswered` stands in for a query without
    /// handlers.
    static bool IsExposed(const IShopProduct& pack, const Engine::Query<bool, int>& isZoneUnlocked, bool unanswered);

    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnRefresh() override;
    /// The first price in money, or else the last price.
    IShopCostData& Cost() const;

    ENGINE_COMPONENT(ShopProductView_ChapterPack, ShopProductView_ChapterPack_Base)
};

}  // namespace Tarnwick
