#pragma once

#include <functional>

#include "foundation/ui/ui_base.h"
#include "shop/catalogue/shop_product.h"
#include "shop/views/purchase_lock.h"
#include "shop/zone_unlock_query.h"

namespace Engine {
class Label;
}

namespace Tarnwick {

/// All that the shop's screens may ask of the shop, or have it do. Every function is set.
struct ShopDelegates {
    std::function<void(IShopProduct*, IShopCostData*, PurchaseCallback)> onTryBuy;
    /// The listeners hear of granted currency, a new level and a new subscription.
    std::function<void(const Engine::Handler<>&)> onRegistChangeCurrency;
    std::function<void(const Engine::Handler<>&)> onUnregistChangeCurrency;
    std::function<bool(const IShopCostData&)> onCheckPurchasable;
    std::function<bool(EShopCategory)> onCheckActiveCategory;
    std::function<bool(const IShopProduct&)> onCheckActiveProductView;
    /// The product to offer in place of this one; null to keep it.
    std::function<IShopProduct*(int productId)> onGetProductByCheckFirstPurchase;
    /// A view has changed its visibility or its size.
    std::function<void()> onChangeViewActiveState;
    bool isInterstitialOn = true;
};

/// What a section needs of the views that it lays out.
class IShopProductView {
public:
    virtual ~IShopProductView() = default;

    /// The view's own flag.
    virtual bool IsActive() const = 0;
    virtual Engine::RectTransform& ViewRect() const = 0;
    virtual float ViewWidth() const = 0;
    /// Some views are 0 high while they are hidden.
    virtual float ViewHeight() const = 0;
    /// Whether the last refresh put new products on sale.
    virtual bool IsFirstShowByAddNewProduct() const = 0;

    /// `pos` is an anchored position. There is at least one product.
    virtual void Init(Engine::Vector2 pos, const ShopProducts& products, const ShopDelegates& delegates) = 0;
    virtual void Refresh() = 0;
    virtual void RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) = 0;
    virtual void UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) = 0;
};

/// What the product views have in common. One that is on screen refreshes itself as it appears, and whenever the shop
/// announces a change.
class ShopProductView : public Quillane::UIBase, public IShopProductView {
public:
    bool IsActive() const override { return GetObject().IsActiveSelf(); }
    Engine::RectTransform& ViewRect() const override { return GetRectTransform(); }
    float ViewWidth() const override;
    float ViewHeight() const override;
    bool IsFirstShowByAddNewProduct() const override { return false; }

    void Init(Engine::Vector2 pos, const ShopProducts& products, const ShopDelegates& delegates) final;
    void Refresh() final;
    void RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery&) override {}
    void UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery&) override {}

    /// The product that it shows; the first, if it shows several.
    IShopProduct& Product() const { return *_products.front(); }

protected:
    /// The products and delegates have just been set.
    virtual void OnInit() { Refresh(); }
    /// Never before `Init`, and never inside itself, so it may activate its own object.
    virtual void OnRefresh() {}
    void OnEnable() override;
    void OnDisable() override;

    const ShopProducts& Products() const { return _products; }
    void SetProduct(IShopProduct& product) { _products = {&product}; }
    const ShopDelegates& Delegates() const { return _delegates; }

    /// Whether a purchase is running, during which presses are to be ignored.
    bool IsLocked() const { return _lockedButtons.IsLocked(); }
    void Buy(IShopProduct& product, IShopCostData& cost, PurchaseCallback done);
    /// The label shows only in a development build.
    void ShowProductId(Engine::Label& label) const;

private:
    void Listen();

    ShopProducts _products;
    ShopDelegates _delegates;
    PurchaseLock _lockedButtons;
    bool _isRefreshing = false;

    ENGINE_COMPONENT(ShopProductView, Quillane::UIBase)
};

}  // namespace Tarnwick
