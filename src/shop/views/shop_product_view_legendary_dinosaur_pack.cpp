/*
 * Shows a limited pack whose sale window and cooldown take turns, and hides it when there is
 * nothing to sell. AdoptProduct() collects the prices, and the first of them drives the timing.
 * OnRefresh() then decides whether the view is active at all, and RefreshWindow() which countdown
 * runs. The two countdowns start each other through one shared handle. Being hidden by a cooldown
 * and being inactive are separate states, and a change of either is reported so that the page can
 * be stacked again.
 */
#include "shop/views/shop_product_view_legendary_dinosaur_pack.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/audio/audio_helper.h"

namespace Tarnwick {

using namespace Engine;
using LegendaryPack = ShopProductView_LegendaryDinosaurPack;
namespace BehaviourExtensions = Quillane::BehaviourExtensions;

ENGINE_REGISTER(ShopProductView_LegendaryDinosaurPack_Base)
ENGINE_REGISTER(ShopProductView_LegendaryDinosaurPack)

float LegendaryPack::ViewHeight() const {
    return _isExpose && IsActive() ? ShopProductView::ViewHeight() : 0;
}

int LegendaryPack::PurchasesLeft() const {
    // Never below 0, even when more were bought than allowed: a limit of 3 with 4 purchased gives
    // 0. The sold-out tests compare with 0 and rely on this.
    return std::max(0, Product().NumberOfPurchases() - Product().NumberOfPurchased());
}

void LegendaryPack::OnInit() {
    // A pack that is already sold out adopts nothing, so `_exposeCost` stays null and OnRefresh()
    // keeps the view hidden.
    if (PurchasesLeft() > 0) AdoptProduct();
    Refresh();
}

void LegendaryPack::AdoptProduct() {
    _costs = MoneyCosts();
    _exposeCost = _costs.empty() ? nullptr : _costs.front();
    const bool removesAds = Product().IsContainItem(EShopProductItemType::NoAds);
    for (const LegendaryPackData& block : _datas) {
        // Blocks of type NoAds show when the pack contains that item, and blocks of every other
        // type when it does not.
        block.GoSelf->SetActive((block.Type == ELegendaryPackInfoType::NoAds) == removesAds);
    }
}

// If 2 were bought of this product and none of the twin, the twin is counted up to 2 before the
// switch, because afterwards Product() is the twin and the old count is out of reach. A sold-out
// pack is not switched.
void LegendaryPack::ChangeProductByCheckFirstPurchase() {
    if (PurchasesLeft() == 0) return;
    IShopProduct* twin = Delegates().onGetProductByCheckFirstPurchase(Product().ProductId());
    if (!twin || twin == &Product()) return;
    while (twin->NumberOfPurchased() < Product().NumberOfPurchased()) twin->UpdateNumberOfPurchased();
    SetProduct(*twin);
    // Until this runs, `_costs` and `_exposeCost` still belong to the old product.
    AdoptProduct();
}

void LegendaryPack::OnRefresh() {
    if (_exposeCost) ChangeProductByCheckFirstPurchase();
    // A pack that sells out before the player's eyes stays for the session, to show that it has.
    const bool isShown = _exposeCost && (PurchasesLeft() > 0 || _isPurchasedCurrentSession || IsLocked());
    // Only a real change is reported, so an ordinary refresh does not restack the page on this
    // account.
    if (isShown != IsActive()) {
        GetObject().SetActive(isShown);
        Delegates().onChangeViewActiveState();
    }
    if (!isShown) return;

    const IShopProduct& product = Product();
    ShowProductId(*TMP_Dev_ProductID);
    TMP_Name->SetText(product.ProductName());
    IMG_Thumbnail->SetSprite(product.ProductThumbnail());
    IMG_Thumbnail->SetNativeSize();
    GO_PurchaseCount->SetActive(true);
    TMP_PurchaseCount->SetText(Text::Format("{0}/{1}", PurchasesLeft(), product.NumberOfPurchases()));

    ShowSoldOut(PurchasesLeft() == 0);
    // A sold-out pack has no window to count, so the refresh ends before RefreshWindow() could
    // start a countdown again.
    if (PurchasesLeft() == 0) {
        GO_Timer->SetActive(false);
        BehaviourExtensions::ReleaseCoroutine(_coCountdown);
        return;
    }
    RefreshCost(*_exposeCost);
    for (const IShopProductItem* item : product.Items()) RefreshCurrencyItem(*item);
    RefreshWindow();
}

void LegendaryPack::RefreshCurrencyItem(const IShopProductItem& item) {
    if (item.ItemTypeEnum() != EShopProductItemType::Currency) return;
    for (const LegendaryPackData& block : _datas) block.CurrencyAmount->SetText(Text::ToString(item.Amount()));
}

void LegendaryPack::RefreshWindow() {
    // Past this test the pack is either inside its window or due for a new one. In the second case
    // UpdateLastExpose() is called before the countdown reads EndOfExpose(). Styles other than
    // ExposureWithInterval start no countdown for the window.
    if (!_exposeCost->IsInExposeTime() && _exposeCost->IsInCooldown()) return EnableUpdateCoolTime();

    if (WallClock::Now() > _exposeCost->EndOfExpose()) _exposeCost->UpdateLastExpose();
    if (_exposeCost->CostExposeStyleEnum() == EShopCostExposeStyle::ExposureWithInterval) EnableUpdateExposeTime();
}

// Hides through the canvas group and leaves the object active, because the countdowns start only
// on an active object. The flag is set before the report, since the new layout depends on
// ViewHeight(), which reads it.
void LegendaryPack::SetExposed(bool isExposed) {
    _isExpose = isExposed;
    if (isExposed) {
        BehaviourExtensions::Show(*CVG_Self);
    } else {
        BehaviourExtensions::Hide(*CVG_Self);
    }
    Delegates().onChangeViewActiveState();
}

void LegendaryPack::EnableUpdateExposeTime() {
    if (GetObject().IsActiveInScene()) BehaviourExtensions::SwapCoroutine(*this, _coCountdown, Co_UpdateExposeTime());
}

void LegendaryPack::EnableUpdateCoolTime() {
    if (GetObject().IsActiveInScene()) BehaviourExtensions::SwapCoroutine(*this, _coCountdown, Co_UpdateCoolTime());
}

// Each countdown waits at least once before it starts the other, or spans of 0 would never let the frame end.

Routine LegendaryPack::Co_UpdateExposeTime() {
    SetExposed(true);
    do {
        const TimeSpan left = _exposeCost->EndOfExpose() - WallClock::Now();
        TMP_Timer->SetText(Text::Format("{0}D {1}H {2}M ", left.Days(), left.Hours(), left.Minutes()));
        co_await Seconds(1);
    } while (_exposeCost->IsInExposeTime());
    _exposeCost->UpdateLastUse();
    EnableUpdateCoolTime();
}

Routine LegendaryPack::Co_UpdateCoolTime() {
    SetExposed(false);
    do {
        co_await Seconds(1);
    } while (_exposeCost->IsInCooldown());
    _exposeCost->UpdateLastExpose();
    EnableUpdateExposeTime();
}

void LegendaryPack::OnButtonEvent(Button& button) {
    if (BTN_Buy != &button || IsLocked() || _costs.empty()) return;
    IShopProduct& product = Product();
    // The number bought so far is the index of the price, held at the last one: with 3 prices,
    // counts of 0, 1, 2 and 5 take prices 0, 1, 2 and 2. A pack with a NoAds item always takes
    // price 0. The test for empty `_costs` above keeps size() - 1 from wrapping round.
    const int purchase = product.IsContainItem(EShopProductItemType::NoAds) ? 0 : product.NumberOfPurchased();
    Buy(product, *_costs[std::min(static_cast<std::size_t>(purchase), _costs.size() - 1)], [this](bool isBought) {
        PlayPurchaseSound(isBought);
        if (!isBought) return;
        // Set before Refresh(), which reads it to keep a pack that has just sold out on the page.
        _isPurchasedCurrentSession = true;
        Refresh();
    });
    AudioHelper::PlaySFX(AudioName::Button_Click);
}

}  // namespace Tarnwick
