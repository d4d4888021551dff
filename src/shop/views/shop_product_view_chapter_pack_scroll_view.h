#pragma once

#include <map>

#include "shop/views/shop_product_view.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

class SnapScrollView;

class ShopProductView_ChapterPackScrollView_Base : public ShopProductView {
protected:
    Engine::Ref<Engine::Button> BTN_ArrowLeft, BTN_ArrowRight;
    Engine::Ref<Engine::RectTransform> RTF_Content;

    ENGINE_COMPONENT(ShopProductView_ChapterPackScrollView_Base, ShopProductView, BTN_ArrowLeft, BTN_ArrowRight,
                     RTF_Content)
};

/// A carousel of the chapter packs, turned by its arrows. A page is added when its zone opens and is never removed.
class ShopProductView_ChapterPackScrollView : public ShopProductView_ChapterPackScrollView_Base {
public:
    /// 0 until there is a page.
    float ViewHeight() const override;
    bool IsFirstShowByAddNewProduct() const override { return _isFirstShowByAddNewProduct; }
    void RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) override { _onGetUnlockSpecificZone.Add(query); }
    void UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) override {
        _onGetUnlockSpecificZone.Remove(query);
    }

    /// A move beyond either end does nothing.
    void MovePage(int moveIndex);
    void OnButtonEvent(Engine::Button& button) override;

private:
    void OnInit() override;
    void OnRefresh() override;
    void OnEnable() override;

    /// Adds the pages that are missing; `unanswered` is whether a zone counts as open while nobody can be asked.
    void CreateChildViews(const ShopDelegates& pageDelegates, bool unanswered);
    void FitContentToPages();
    void RefreshButton();
    void SetPageIndex(int index);
    /// Turns to the next page after a purchase.
    void OnTryBuy(IShopProduct* product, IShopCostData* cost, PurchaseCallback done);
    int PageCount() const { return static_cast<int>(_viewDict.size()); }

    Engine::Ref<Engine::CanvasGroup> CVG_Self;
    Engine::Ref<SnapScrollView> _snapScrollView;
    Engine::Vector2 _padding{35, 10};

    /// By the order of their products.
    std::map<int, Engine::Ref<ShopProductView>> _viewDict;
    Engine::Query<bool, int> _onGetUnlockSpecificZone;
    int _pageIndex = 0;
    bool _isFirstShowByAddNewProduct = false;

    ENGINE_COMPONENT(ShopProductView_ChapterPackScrollView, ShopProductView_ChapterPackScrollView_Base, CVG_Self,
                     _snapScrollView, _padding)
};

}  // namespace Tarnwick
