#pragma once

#include <vector>

#include "data/kinds/shop_kinds.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
}

namespace Tarnwick {

/// The badge that shows what a first purchase adds to a product.
class ShopFirstPurchaseView : public Quillane::UIBase {
public:
    struct IconInfo {
        EShopFirstPurchaseCategory FirstPurchaseTypeEnum = EShopFirstPurchaseCategory::Unknown;
        Engine::Ref<Engine::Image> IconImage;

        ENGINE_FIELDS(IconInfo, FirstPurchaseTypeEnum, IconImage)
    };

    void Refresh(EShopFirstPurchaseCategory category);

private:
    std::vector<IconInfo> _iconInfos;

    ENGINE_COMPONENT(ShopFirstPurchaseView, Quillane::UIBase, _iconInfos)
};

}  // namespace Tarnwick
