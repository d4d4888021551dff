#pragma once

#include <map>

#include "engine/core/ordered_map.h"
#include "shop/views/drop_in_screen.h"
#include "shop/views/shop_product_view.h"

namespace Tarnwick {

class CurrencyHUDBase;
class ShopProductCategoryContentsView;

class ShopView_Base : public DropInScreen {
protected:
    Engine::Ref<Engine::Button> BTN_Close;
    Engine::Ref<Engine::RectTransform> RTF_Content;
    Engine::Ref<Engine::Label> TMP_ShopTitle;

    ENGINE_COMPONENT(ShopView_Base, DropInScreen, BTN_Close, RTF_Content, TMP_ShopTitle)
};

/// The shop screen: one scrolling page with a section per category. It reaches the shop only through its delegates.
class ShopView : public ShopView_Base {
public:
    /// A section that is scrolled to comes to rest this far below the top.
    static constexpr float FIXED_SCROLL_POS_Y = -500;

    /// Builds every section and view. A category with nothing left to buy gets no section.
    void Init(const std::map<EShopCategory, ShopProducts>& shopProductsSet, ShopDelegates delegates);
    void Show(std::function<void()> onHideCallback, EShopCategory scrollCategory);
    void Hide();

    void Refresh();
    /// Whether the last refresh put new products on sale.
    bool IsFirstShowByAddNewProduct() const { return _isFirstShowByAddNewProduct; }
    /// Stacks the visible sections again.
    void RefreshViewsPosY();
    /// `Unknown` leaves the page where it is.
    void ScrollToCategory(EShopCategory category);
    void ScrollToTop() { ScrollTo(0); }

    /// Where granted currency flies from into the screen's counters, and whether it does.
    void SetHUDSpreadPoint(Engine::Vector3 worldPos);
    void SetUseAbsorbFx(bool useAbsorbFx);

    void RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query);
    void UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query);
    void OnButtonEvent(Engine::Button& button) override;

private:
    void ScrollTo(float y);
    void FitContentTo(float endPosY);

    Engine::Ref<ShopProductCategoryContentsView> _contentsViewPrefab;
    float _beginPosY = 0;
    float _contentsPadding = 20;
    float _bottomPaddingWithBannerAds = 250;
    float _bottomPaddingWithoutBannerAds = 50;
    Engine::Ref<CurrencyHUDBase> _meatHUD, _amberHUD, _gemHUD;

    /// In the order shown.
    Engine::OrderedMap<EShopCategory, Engine::Ref<ShopProductCategoryContentsView>> _contentsViewSet;
    bool _isFirstShowByAddNewProduct = false;

    ENGINE_COMPONENT(ShopView, ShopView_Base, _contentsViewPrefab, _beginPosY, _contentsPadding,
                     _bottomPaddingWithBannerAds, _bottomPaddingWithoutBannerAds, _meatHUD, _amberHUD, _gemHUD)
};

}  // namespace Tarnwick
