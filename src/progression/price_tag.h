#pragma once

#include <vector>

#include "foundation/ui/ui_base.h"
#include "progression/sprite_set.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class PriceTag_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Price;

    ENGINE_COMPONENT(PriceTag_Base, Quillane::UIBase, IMG_Icon, TMP_Price)
};

/// An amount beside its currency's icon. Every setter redraws it, once it has a currency.
class PriceTag : public PriceTag_Base {
public:
    ECurrencyType CurrencyType() const { return _currencyType; }
    int Value() const { return _value; }
    int PaidValue() const { return _paidValue; }
    void SetCurrencyType(ECurrencyType type) { SetPrice(type, _value, _paidValue); }
    void SetValue(int value) { SetPrice(_currencyType, value, _paidValue); }
    void SetPaidValue(int paidValue) { SetPrice(_currencyType, _value, paidValue); }
    void SetPrice(ECurrencyType type, int value, int paidValue = 0);

protected:
    /// The icon is already the currency's.
    virtual void WritePrice() = 0;

private:
    std::vector<CurrencyInfo> _icons;
    SpriteSet<ECurrencyType> _iconSet;
    ECurrencyType _currencyType = ECurrencyType::Unknown;
    int _value = 0;
    int _paidValue = 0;

    ENGINE_COMPONENT(PriceTag, PriceTag_Base, _icons)
};

}  // namespace Tarnwick
