/*
 * Builds the shop page from one section per category and keeps the sections stacked. Init() stores
 * them in `_contentsViewSet` in the order of the category table. Refreshing, stacking, scrolling
 * to a category and the zone queries all work from that set, so they need Init() to have run.
 * Whatever can change a height has to end in RefreshViewsPosY(), which also fits the scrolled
 * content to the stack.
 */
#include "shop/views/shop_view.h"

#include "data/records/shop_records.h"
#include "data/save/user.h"
#include "data/statics/data_base.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "session/audio/audio_helper.h"
#include "shop/views/shop_product_category_contents_view.h"
#include "ui/counters/currency_hud_base.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("ShopView", "#e6e6fa");

}  // namespace

ENGINE_REGISTER(ShopView_Base)
ENGINE_REGISTER(ShopView)

void ShopView::Init(const std::map<EShopCategory, ShopProducts>& shopProductsSet, ShopDelegates delegates) {
    if (shopProductsSet.empty()) {
        LOG.Error("상품이 null 이거나 하나도 없습니다.");
        return;
    }
    auto categories = Quillane::DataBase::GetValuesToList<ShopProductCategory>();
    if (categories.empty()) {
        LOG.Error("상품 카테고리 정보가 하나도 없습니다.");
        return;
    }
    // The order of insertion becomes the order on the page, so the sort comes before the loop.
    // Categories of equal order keep their order from the table.
    std::ranges::stable_sort(categories, {}, &ShopProductCategory::order);
    // Set before the loop, because each section is handed these delegates when it is made. A view
    // that reports a change while sections are still being built restacks only those stored so
    // far; the call after the loop places the rest.
    delegates.onChangeViewActiveState = WhileAlive(this, [this] { RefreshViewsPosY(); });

    for (const ShopProductCategory* category : categories) {
        const auto products = shopProductsSet.find(category->ShopCategoryEnum());
        // all_of is true for an empty list, so a category without products is skipped just like a
        // sold-out one.
        if (products == shopProductsSet.end() || std::ranges::all_of(products->second, &IShopProduct::IsSoldOut))
            continue;

        auto* section =
            Quillane::ObjectUtil::Instantiate<ShopProductCategoryContentsView>(_contentsViewPrefab.Get(), RTF_Content);
        if (section && section->Init(*category, products->second, delegates, _beginPosY)) {
            _contentsViewSet.insert_or_assign(products->first, section);
        } else {
            Quillane::ObjectUtil::SafeDestroy(section);
        }
    }
    RefreshViewsPosY();
}

void ShopView::Show(std::function<void()> onHideCallback, EShopCategory scrollCategory) {
    Open(std::move(onHideCallback));
    ScrollToCategory(scrollCategory);
}

void ShopView::Hide() {
    // Show() leaves the page where it is for `Unknown`, so this is what lets the next opening
    // start at the top.
    ScrollToTop();
    Close();
}

void ShopView::Refresh() {
    _isFirstShowByAddNewProduct = false;
    for (const auto& [category, section] : _contentsViewSet) {
        // Each section is refreshed before its flag is read, and one section with new products is
        // enough to set the flag of the page.
        section->Refresh();
        _isFirstShowByAddNewProduct |= section->IsFirstShowByAddNewProduct();
    }
    RefreshViewsPosY();
}

// With a start of 0, a padding of 20 and heights of 300, 0 and 200, the sections go to 0, -320 and
// -320, and the end is -540. A section of height 0 adds no padding, so it leaves no double gap.
// Each height is worked out again before it is read, as views may have come or gone.
void ShopView::RefreshViewsPosY() {
    float posY = _beginPosY;
    for (const auto& [category, section] : _contentsViewSet) {
        if (!section->GetObject().IsActiveSelf()) continue;
        section->SetPosY(posY);
        section->RefreshViewHeight();
        if (section->ViewHeight() != 0) posY -= section->ViewHeight() + _contentsPadding;
    }
    FitContentTo(posY);
}

void ShopView::FitContentTo(float endPosY) {
    const float padding = Quillane::User::NoAds() ? _bottomPaddingWithBannerAds : _bottomPaddingWithoutBannerAds;
    // Positions fall towards the bottom, so subtracting the end adds the height of the stack: an
    // end of -540 with a padding of 50 gives 590.
    RTF_Content->SetSize({RTF_Content->Size().x, padding - endPosY});
}

void ShopView::ScrollToCategory(EShopCategory category) {
    if (category == EShopCategory::Unknown) return;
    if (const auto* section = _contentsViewSet.TryGet(category)) {
        // A section at -1200 moves the content to -500 + 1200 = 700, which brings the section to
        // -500.
        ScrollTo(FIXED_SCROLL_POS_Y - (*section)->PositionY());
    } else {
        LOG.Error("{0} 카테고리의 뷰가 존재하지 않습니다.", category);
    }
}

void ShopView::ScrollTo(float y) {
    RTF_Content->SetAnchoredPosition({RTF_Content->AnchoredPosition().x, y});
}

void ShopView::SetHUDSpreadPoint(Vector3 worldPos) {
    for (CurrencyHUDBase* counter : {_meatHUD, _amberHUD, _gemHUD}) counter->SetSpreadPoint_FromUI(worldPos);
}

void ShopView::SetUseAbsorbFx(bool useAbsorbFx) {
    for (CurrencyHUDBase* counter : {_meatHUD, _amberHUD, _gemHUD}) counter->SetUseAbsorbFx(useAbsorbFx);
}

void ShopView::RegistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) {
    // Reaches only the sections that exist at this moment; one built later would not have the
    // query.
    for (const auto& [category, section] : _contentsViewSet) section->RegistOnGetUnlockSpecificZone(query);
}

void ShopView::UnregistOnGetUnlockSpecificZone(const ZoneUnlockQuery& query) {
    for (const auto& [category, section] : _contentsViewSet) section->UnregistOnGetUnlockSpecificZone(query);
}

void ShopView::OnButtonEvent(Button& button) {
    if (BTN_Close != &button) return;
    Hide();
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

}  // namespace Tarnwick
