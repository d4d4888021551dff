/*
 * Turns on the icons whose category matches and turns off the others; a category without an icon
 * leaves them all off.
 */
#include "shop/views/shop_first_purchase_view.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace Tarnwick {

ENGINE_REGISTER(ShopFirstPurchaseView)

void ShopFirstPurchaseView::Refresh(EShopFirstPurchaseCategory category) {
    for (const IconInfo& info : _iconInfos)
        info.IconImage->GetObject().SetActive(info.FirstPurchaseTypeEnum == category);
}

}  // namespace Tarnwick
