#pragma once

#include <functional>
#include <vector>

#include "data/kinds/currency_type.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class IShopCostData;

class ShopProductCurrencyView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Label> TMP_Price;

    ENGINE_COMPONENT(ShopProductCurrencyView_Base, Quillane::UIBase, TMP_Price)
};

/// A price tag: the currency's icon and the amount. A price in keys also shows how many the player holds.
class ShopProductCurrencyView : public ShopProductCurrencyView_Base {
public:
    struct IconInfo {
        ECurrencyType CurrencyTypeEnum = ECurrencyType::Unknown;
        Engine::Ref<Engine::Image> IconImage;

        ENGINE_FIELDS(IconInfo, CurrencyTypeEnum, IconImage)
    };

    /// For all price tags.
    static void InitStaticFunc(std::function<int()> onGetCurrentKeyAAmount,
                               std::function<int()> onGetCurrentKeyBAmount);

    void Refresh(const IShopCostData& costData);
    void RefreshIcon(ECurrencyType currencyType);

private:
    void OnEnable() override { RefreshText(); }
    void RefreshText();

    std::vector<IconInfo> _iconInfos;
    ECurrencyType _lastShownCurrencyType = ECurrencyType::Unknown;
    int _lastCurrencyValue = 0;

    ENGINE_COMPONENT(ShopProductCurrencyView, ShopProductCurrencyView_Base, _iconInfos)
};

}  // namespace Tarnwick
