/*
 * Splits a currency display into a base that holds the widget references and a derived class that
 * holds the values and the layout. The getters return a written value at once, while the picture
 * follows in `LateUpdate`. Calling `Refresh` directly brings the picture and its size up to date
 * without that wait.
 */
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/kinds/currency_type.h"
#include "engine/scene/asset.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// The widgets of `CurrencyView`.
class CurrencyView_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_Icon;
    Engine::Ref<Engine::Label> TMP_Text;

    ENGINE_COMPONENT(CurrencyView_Base, Quillane::UIBase, IMG_Icon, TMP_Text)
};

/// An icon and an amount, sized to fit them. It lays itself out late in a frame in which either was written.
class CurrencyView : public CurrencyView_Base {
public:
    struct CurrencyInfo {
        ECurrencyType CurrencyType = ECurrencyType::Unknown;
        Engine::Asset<Engine::Sprite> Icon;

        ENGINE_FIELDS(CurrencyInfo, CurrencyType, Icon)
    };

    void Init();
    void Refresh();

    ECurrencyType CurrencyType() const { return _currencyType; }
    void SetCurrencyType(ECurrencyType type);
    int Amount() const { return _value; }
    void SetAmount(int amount);

private:
    void Awake() override { Init(); }
    void LateUpdate() override;

    Engine::Ref<Engine::RectTransform> RTF_Self;
    Engine::Ref<Engine::RectTransform> RTF_Icon;
    Engine::Ref<Engine::RectTransform> RTF_Text;
    float _spacing = 0;
    // The source list for `_iconDict`. It should name a type once, because a repeat is logged as
    // an error.
    std::vector<CurrencyInfo> _infos;
    // Without a value it has not been built yet, which is not the same as built and empty. `Init`
    // returns early once it has a value, so later changes to `_infos` do not reach it.
    std::optional<std::map<ECurrencyType, Engine::Asset<Engine::Sprite>>> _iconDict;
    ECurrencyType _currencyType = ECurrencyType::Unknown;
    int _value = 0;
    // Raised by both setters and cleared by `LateUpdate`.
    bool _isReserveRefresh = false;

    ENGINE_COMPONENT(CurrencyView, CurrencyView_Base, RTF_Self, RTF_Icon, RTF_Text, _spacing, _infos)
};

}  // namespace Tarnwick
