/*
 * Fills the two kinds of egg view from their products and turns their buttons into purchases. A
 * refresh copies the product data into the labels and picks which buttons show. The single-egg
 * view also keeps the cost pointers that it meets there; its button handler and its cooldown
 * countdown read them later, so a refresh has to come before either. A purchase reports back
 * through a callback that refreshes the view again.
 */
#include "shop/views/shop_product_view_eggs.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/ui/toast/simple_toast_message.h"
#include "session/audio/audio_helper.h"
#include "shop/views/shop_product_currency_view.h"

namespace Tarnwick {
namespace {

using namespace Engine;

constexpr Quillane::LogClassPrinter LOG("ShopProductView_Egg1", "#e6e6fa");

constexpr int FIXED_PITY_COUNT_FONT_SCALE = 34;

// The count is wrapped in rich text first and then put in place of the {0} of the description, so
// the description decides where it stands. A count of 7 comes out in yellow at size 34. Without
// pity data the text is empty, which clears the label of the single-egg view.
std::string PityText(const IShopPityData* pity) {
    if (!pity) return {};
    const std::string count =
        Text::Format("<color=yellow><size={0}>{1}</size></color>", FIXED_PITY_COUNT_FONT_SCALE, pity->RestOfPity());
    return Text::Replace(pity->Desc(), "{0}", count);
}

// The days are left out when there are none: parts of 0, 5, 0 and 9 read "Free timer : 5h 0m 9s ",
// while 1 day puts "1d " before the hours.
std::string CooldownText(TimeSpan left) {
    const std::string days = left.Days() > 0 ? Text::Format("{0}d ", left.Days()) : "";
    return Text::Format("Free timer : {0}{1}h {2}m {3}s ", days, left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

ENGINE_REGISTER(ShopProductView_Egg1_Base)
ENGINE_REGISTER(ShopProductView_Egg1)
ENGINE_REGISTER(ShopProductView_Egg2_Base)
ENGINE_REGISTER(ShopProductView_Egg2)

void ShopProductView_Egg1::OnRefresh() {
    IShopProduct& product = Product();
    // First, so that the countdown can start on a view that has just come back.
    GetObject().SetActive(Delegates().onCheckActiveProductView(product));

    ShowProductId(*TMP_Dev_ProductID);
    TMP_Name->SetText(product.ProductName());
    TMP_Desc->SetText(product.ProductDesc());
    TMP_PityDesc->SetText(PityText(product.GetPityData()));
    IMG_Icon->SetSprite(product.ProductThumbnail());

    const int backgrounds = static_cast<int>(LIST_GO_Bg.size());
    for (int index = 0; index < backgrounds; ++index) {
        // The order counts from 1 and the list from 0, and an order outside the list takes the
        // nearest end: with 3 backgrounds, order 2 shows index 1 and order 5 shows index 2. An
        // empty list never gets here, so the clamp never sees a range from 1 to 0.
        LIST_GO_Bg[index]->SetActive(index == Math::Clamp(product.OrderInCategory(), 1, backgrounds) - 1);
    }
    for (IShopCostData* cost : product.Costs()) {
        if (cost->CurrencyTypeEnum() == ECurrencyType::Ads) {
            RefreshPriceButton_Ads(*cost);
        } else {
            RefreshPriceButton_Default(*cost);
        }
    }
    // The pointer stays null while only Ads costs have been met, and then there is nothing for
    // this button to sell.
    BTN_Buy->GetObject().SetActive(_costData_Default != nullptr);
}

void ShopProductView_Egg1::RefreshPriceButton_Default(IShopCostData& costData) {
    _costData_Default = &costData;
    _buyBtnCurrencyView->Refresh(costData);
    GO_Buy_RedDot->SetActive(Delegates().onCheckPurchasable(costData));
}

void ShopProductView_Egg1::RefreshPriceButton_Ads(IShopCostData& costData) {
    // Stored before anything else, because IsCoolingDown() and the countdown read the cost from
    // the field.
    _costData_Ads = &costData;
    const bool isCoolingDown = IsCoolingDown();
    ShowVideoButtons(isCoolingDown, costData.CurrencyValue() == 0);
    if (isCoolingDown) LOG.Log("지금: {0},  쿨타임종료: {1}", WallClock::Now(), costData.EndOfCooldown());
    // Without a cooldown there is nothing to count, and a view that is not active in the scene
    // gets its buttons set but no routine.
    const bool isCounting = isCoolingDown && GetObject().IsActiveInScene();
    Quillane::BehaviourExtensions::SwapCoroutine(*this, _coUpdateCooldown, isCounting ? Co_UpdateCooldown() : nullptr);
}

// Exactly one of three states shows: the disabled button with its timer during a cooldown,
// whatever `isFree` says, and otherwise either the free button or the ordinary one. The red dot
// goes with the ordinary one only.
void ShopProductView_Egg1::ShowVideoButtons(bool isCoolingDown, bool isFree) {
    GO_BuyWithAds_Disabled->SetActive(isCoolingDown);
    TMP_Cooldown->GetObject().SetActive(isCoolingDown);
    BTN_BuyWithAds->GetObject().SetActive(!isCoolingDown && !isFree);
    GO_BuyWithAds_RedDot->SetActive(!isCoolingDown && !isFree);
    BTN_BuyWithAds_Free->GetObject().SetActive(!isCoolingDown && isFree);
}

// Needs `_costData_Ads`: RefreshPriceButton_Ads() sets it before calling, and OnButtonEvent()
// tests it. A cost that does not use a cooldown never counts as cooling down.
bool ShopProductView_Egg1::IsCoolingDown() const {
    return _costData_Ads->UseCooldown() && _costData_Ads->IsInCooldown();
}

// Writes the text before each wait, so the label is filled at once and not a second late. The cost
// is asked again after every wait.
Routine ShopProductView_Egg1::Co_UpdateCooldown() {
    while (IsCoolingDown()) {
        TMP_Cooldown->SetText(CooldownText(_costData_Ads->EndOfCooldown() - WallClock::Now()));
        co_await Seconds(1);
    }
    ShowVideoButtons(false, false);
}

void ShopProductView_Egg1::OnButtonEvent(Button& button) {
    if (IsLocked()) return;
    // Any button other than BTN_Buy is taken for a video button, so a further button on this view
    // needs a branch of its own.
    if (BTN_Buy == &button) {
        if (!_costData_Default) return;
        AudioHelper::PlaySFX(AudioName::Button_Click);
        // The view refreshes after a failed purchase too; only the sound depends on the result.
        Buy(Product(), *_costData_Default, [this](bool isBought) {
            Refresh();
            PlayPurchaseSound(isBought);
        });
    } else if (_costData_Ads && IsCoolingDown()) {
        Quillane::SimpleToastMessage::Show("Try it after the cooldown ends.");
    } else if (_costData_Ads) {
        Buy(Product(), *_costData_Ads, [this](bool) { Refresh(); });
    }
}

void ShopProductView_Egg2::OnRefresh() {
    // Name, description, pity and icon are shared by the whole bundle, so one product speaks for
    // all. The bundle must hold at least one.
    const IShopProduct& first = Product();
    TMP_Name->SetText(first.ProductName());
    TMP_Desc->SetText(first.ProductDesc());
    if (first.GetPityData()) TMP_PityDesc->SetText(PityText(first.GetPityData()));
    for (Image* icon : LIST_IMG_Icon) icon->SetSprite(first.ProductThumbnail());

    for (std::size_t index = 0; index < LIST_CLS_TryBuy.size(); ++index) {
        const TryBuy& slot = LIST_CLS_TryBuy[index];
        // With one product and two slots, slot 1 is hidden and then skipped, before Products()[1]
        // would be read past the end.
        slot.GO_Self->SetActive(index < Products().size());
        if (index >= Products().size()) continue;

        IShopProduct& product = *Products()[index];
        const int amount = product.GetProductItem(0)->Amount();
        slot.TMP_Amount->SetText(Text::Format(amount == 1 ? "BUY {0} PIECE" : "BUY {0} PIECES", amount));
        // A vector's at() throws if there are fewer currency views than slots in use.
        // OnButtonEvent() charges cost group 0 as well, so the price shown and the price paid have
        // to change together.
        _currencyViews.at(index)->Refresh(*product.GetCostGroupData(0));
    }
}

void ShopProductView_Egg2::OnButtonEvent(Button& button) {
    if (IsLocked() || LIST_CLS_TryBuy.size() < 2) return;
    // The smaller size is the limit, so a slot without a product cannot start a purchase.
    for (std::size_t index = 0; index < std::min(LIST_CLS_TryBuy.size(), Products().size()); ++index) {
        if (LIST_CLS_TryBuy[index].BTN_Buy != &button) continue;
        IShopProduct& product = *Products()[index];
        Buy(product, *product.GetCostGroupData(0), [this](bool isBought) {
            Refresh();
            PlayPurchaseSound(isBought);
        });
    }
}

}  // namespace Tarnwick
