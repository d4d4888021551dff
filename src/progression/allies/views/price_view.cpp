/*
 * Writes a price as text, then sets icon and number side by side and fits its own rectangle around
 * them. Writing only raises a flag, so several writes before a LateUpdate cost one layout.
 */
#include "progression/allies/views/price_view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/allies/views/row_placement.h"

namespace Tarnwick {

ENGINE_REGISTER(PriceView)

void PriceView::WritePrice() {
    if (CurrencyType() == ECurrencyType::Ads) {
        return Engine::Log::Error("[PriceView - Refresh] 광고 소비에 대한 처리를 구현하지 않았습니다.");
    }
    TMP_Price->SetText(std::to_string(Value()));
    _isLayoutReserved = true;
}

void PriceView::LateUpdate() {
    if (!std::exchange(_isLayoutReserved, false)) return;

    Engine::RectTransform& icon = IMG_Icon->GetRectTransform();
    IMG_Icon->SetNativeSize();
    // The scale counts here: an icon 80 wide at scale 0.5 takes 40, so with a spacing of 6 the
    // text starts at 46.
    const Engine::Vector2 iconSize = icon.Size() * Engine::Vector2(icon.LocalScale());
    PlaceFromLeft(icon, 0.0f, icon.Size().x);

    const float textX = iconSize.x + _spacing;
    const float textWidth = TMP_Price->PreferredWidth();
    PlaceFromLeft(TMP_Price->GetRectTransform(), textX, textWidth);
    GetRectTransform().SetSize({textX + textWidth, std::max(iconSize.y, TMP_Price->PreferredHeight())});
}

}  // namespace Tarnwick
