/*
 * Builds the views of one shop category and keeps them in step with the state of the shop. Init
 * creates the title, the extra gem views and the product views; Refresh then decides whether the
 * category shows at all and closes the gaps that inactive products leave. RefreshViewHeight
 * measures the section from where its views stand, so it belongs after a Refresh that has moved
 * them.
 */
#include "shop/views/shop_product_category_contents_view.h"

#include "data/records/shop_records.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/resources/object_util.h"

namespace Tarnwick {
namespace {

constexpr std::string_view NAME_VIEW_PATH = "Shop/SHopProductCategoryNameView";
constexpr std::string_view SUBSCRIPTION_VIEW_PATH = "Shop/ShopProductView_Subscription_Gem";
constexpr std::string_view NO_ADS_VIEW_PATH = "Shop/ShopProductView_NoAdsDesc";

}  // namespace

ENGINE_REGISTER(ShopProductCategoryNameView_Base)
ENGINE_REGISTER(ShopProductCategoryNameView)
ENGINE_REGISTER(ShopProductCategoryContentsView)

void ShopProductCategoryNameView::SetCategoryName(std::string_view name) {
    TMP_CategoryName->SetText(name);
}

float ShopProductCategoryNameView::ViewHeight() const {
    return GetRectTransform().Size().y;
}

bool ShopProductCategoryContentsView::Init(const ShopProductCategory& category, const ShopProducts& products,
                                           const ShopDelegates& delegates, float posY) {
    // When Begin fails, nothing is created.
    if (!Begin(category.ShopCategoryEnum(), products, delegates, posY)) return false;
    if (!Quillane::CollectionExtensions::IsNullOrEmpty(category.name)) CreateNameView(category.name);

    const bool isGems = _category == EShopCategory::IAP_Gems;
    if (isGems) CreateChildView(SUBSCRIPTION_VIEW_PATH);
    // The result speaks for the product views alone. It is kept in a variable because the view
    // about ads has to be created after them.
    const bool hasViews = CreateProductViews();
    if (isGems && delegates.isInterstitialOn) CreateChildView(NO_ADS_VIEW_PATH);
    return hasViews;
}

void ShopProductCategoryContentsView::CreateNameView(std::string_view name) {
    auto* title =
        Quillane::ObjectUtil::LoadAndInstantiate<ShopProductCategoryNameView>(NAME_VIEW_PATH, &GetTransform());
    if (!title) return;
    title->SetCategoryName(name);
    // The title adds its own height and one vertical padding: a height of 60 with a padding of 10
    // adds 70. A title that fails to load adds nothing.
    _viewHeight += title->ViewHeight() + _padding.y;
}

void ShopProductCategoryContentsView::Refresh() {
    // The flag is gathered anew each time, so an inactive category leaves it false.
    _isFirstShowByAddNewProduct = false;
    const bool isActive = _delegates.onCheckActiveCategory(_category);
    GetObject().SetActive(isActive);
    if (!isActive) return;

    // Active views move up into the first free places. With A, B and C and an inactive B, C takes
    // the place of B. The iterator advances at most once per view, so it cannot run past the end,
    // and the stored positions do not change, so a returning view gets its place back.
    auto freePlace = _views.begin();
    for (const PlacedView& placed : _views) {
        placed.view->Refresh();
        _isFirstShowByAddNewProduct |= placed.view->IsFirstShowByAddNewProduct();
        if (placed.view->IsActive()) placed.view->ViewRect().SetAnchoredPosition((freePlace++)->position);
    }
}

// Positions count downwards from 0, so the smallest y is the lowest view. With views at 0 and
// -300, the lower one 280 high and a padding of 20, the height is 280 + 300 + 20 = 600. Of views
// at the same lowest y the first one counts, and without views the height stays as it was.
void ShopProductCategoryContentsView::RefreshViewHeight() {
    if (_views.empty()) return;
    float lowestY = 0;
    float lowestHeight = _views.front().view->ViewHeight();
    for (const PlacedView& placed : _views) {
        const Engine::RectTransform& rect = placed.view->ViewRect();
        if (rect.AnchoredPosition().y >= lowestY) continue;
        lowestY = rect.AnchoredPosition().y;
        lowestHeight = rect.Size().y;
    }
    _viewHeight = lowestHeight - lowestY + _padding.y;
}

// Reaches the views that exist at the time of the call, active or not, so Init has to come first.
void ShopProductCategoryContentsView::RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) {
    for (const PlacedView& placed : _views) placed.view->RegistOnGetUnlockSpecificZone(query);
}

void ShopProductCategoryContentsView::UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) {
    for (const PlacedView& placed : _views) placed.view->UnregistOnGetUnlockSpecificZone(query);
}

}  // namespace Tarnwick
