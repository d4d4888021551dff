/*
 * Keeps a currency and its amounts, and puts the icon in place before the subclass writes the
 * price.
 */
#include "progression/price_tag.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Tarnwick {

ENGINE_REGISTER(PriceTag_Base)
ENGINE_REGISTER(PriceTag)

void PriceTag::SetPrice(ECurrencyType type, int value, int paidValue) {
    _currencyType = type;
    _value = value;
    _paidValue = paidValue;
    // The values are stored before this return, so a SetValue(50) made without a currency draws
    // nothing, but the 50 appears with a later SetCurrencyType.
    if (type == ECurrencyType::Unknown) return;

    if (_iconSet.IsEmpty()) _iconSet = MakeIconSet(_icons, GetObject().Name());
    if (const auto icon = _iconSet.Find(type)) {
        IMG_Icon->SetSprite(icon);
        WritePrice();
    } else {
        Engine::Log::Error(
            Engine::Text::Format("[PriceView - Refresh] 아이콘을 찾을 수 없습니다. currencyType : {0}", type));
    }
}

}  // namespace Tarnwick
