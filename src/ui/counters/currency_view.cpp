/*
 * Draws an icon beside a shortened amount and sizes the whole to fit both. The setters store their
 * value and raise a flag, and `LateUpdate` answers the flag with one `Refresh`, however many
 * writes came before it. `Refresh` takes the sprite from a dictionary that `Init` builds from
 * `_infos`, then measures and places the parts.
 */
#include "ui/counters/currency_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/scene/transform_extensions.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(CurrencyView_Base)
ENGINE_REGISTER(CurrencyView)

void CurrencyView::Init() {
    if (_iconDict) return;
    _iconDict.emplace();
    for (const CurrencyInfo& info : _infos) {
        // `emplace` keeps the first icon of a type. A repeated type ends the build here, so the
        // entries after it are not added.
        if (!_iconDict->emplace(info.CurrencyType, info.Icon).second) {
            return Log::Error(Text::Format("[{0} - {1}] _infos에 CurrencyType({2})이 중복인 요소가 존재합니다.",
                                           "CurrencyView", "Init", info.CurrencyType));
        }
    }
}

void CurrencyView::Refresh() {
    // `Refresh` is public and may come before `Awake`; the dictionary must exist before the lookup
    // below.
    Init();
    const auto icon = _iconDict->find(_currencyType);
    IMG_Icon->SetSprite(icon != _iconDict->end() ? icon->second : nullptr);
    TMP_Text->SetText(IntExtension::ToStringWithUnit(_value));
    for (RectTransform* part : {RTF_Icon.Get(), RTF_Text.Get()}) {
        TransformExtensions::SetAnchor(*part, AnchorType::LeftMiddle);
        TransformExtensions::SetPivot(*part, PivotType::LeftMiddle);
    }

    RTF_Icon->SetSizeDelta({IMG_Icon->PreferredWidth(), IMG_Icon->PreferredHeight()});
    // The size delta leaves out the scale, so it is multiplied in. An icon 40 wide at scale 0.5
    // takes up 20; with a spacing of 4 and a text 60 wide, the text starts at 24 and the whole is
    // 84 wide.
    const Vector2 iconSize = RTF_Icon->SizeDelta() * Vector2(RTF_Icon->LocalScale());
    const Vector2 textSize{TMP_Text->PreferredWidth(), TMP_Text->PreferredHeight()};
    RTF_Text->SetAnchoredPosition({iconSize.x + _spacing, 0});
    RTF_Text->SetSizeDelta(textSize);
    RTF_Self->SetSizeDelta({iconSize.x + textSize.x + _spacing, std::max(iconSize.y, textSize.y)});
}

void CurrencyView::SetCurrencyType(ECurrencyType type) {
    _currencyType = type;
    _isReserveRefresh = true;
}

void CurrencyView::SetAmount(int amount) {
    _value = amount;
    _isReserveRefresh = true;
}

void CurrencyView::LateUpdate() {
    if (std::exchange(_isReserveRefresh, false)) Refresh();
}

}  // namespace Tarnwick
