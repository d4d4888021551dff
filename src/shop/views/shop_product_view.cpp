/*
 * Runs the life cycle that product views share. `Init` stores the products and delegates before
 * the view subscribes to shop changes and `OnInit` runs; later, enabling subscribes and refreshes,
 * and disabling unsubscribes. An empty product list means that the view is not ready, and the
 * delegates go unused until it is filled.
 */
#include "shop/views/shop_product_view.h"

#include "data/settings/build_setting.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/scene/guarded.h"
#include "engine/ui/label.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(ShopProductView)

float ShopProductView::ViewWidth() const {
    return ViewRect().Size().x;
}

float ShopProductView::ViewHeight() const {
    return ViewRect().Size().y;
}

void ShopProductView::Init(Vector2 pos, const ShopProducts& products, const ShopDelegates& delegates) {
    ViewRect().SetAnchoredPosition(pos);
    _products = products;
    _delegates = delegates;
    if (_products.empty()) return;
    // An `OnEnable` that ran before the products arrived did not subscribe, so a view already on
    // screen does it here.
    if (IsActiveAndEnabled()) Listen();
    OnInit();
}

void ShopProductView::Refresh() {
    // If `OnRefresh` activates the object, `OnEnable` calls back here; the flag makes that inner
    // call return at once.
    if (_products.empty() || std::exchange(_isRefreshing, true)) return;
    CallGuarded(*this, [this] { OnRefresh(); });
    _isRefreshing = false;
}

void ShopProductView::OnEnable() {
    if (_products.empty()) return;
    Listen();
    Refresh();
}

void ShopProductView::OnDisable() {
    if (!_products.empty()) _delegates.onUnregistChangeCurrency({this, &ShopProductView::Refresh});
}

void ShopProductView::Listen() {
    _delegates.onRegistChangeCurrency({this, &ShopProductView::Refresh});
}

void ShopProductView::Buy(IShopProduct& product, IShopCostData& cost, PurchaseCallback done) {
    _delegates.onTryBuy(&product, &cost, _lockedButtons.Begin(*this, std::move(done)));
}

void ShopProductView::ShowProductId(Label& label) const {
    const bool isDev = Quillane::BuildSetting::IS_DEV();
    label.GetObject().SetActive(isDev);
    if (isDev) label.SetText(Text::Format("ProductID : {0}", Product().ProductId()));
}

}  // namespace Tarnwick
