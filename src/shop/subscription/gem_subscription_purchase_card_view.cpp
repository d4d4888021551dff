/*
 * Fills one subscription card and runs its buy button. Init picks the product on sale, draws its
 * rewards and price from the data tables, and then sets the purchased state. A press on the buy
 * button hands that product to the action stored by Init, along with a callback from the purchase
 * lock. The callback brings the result back here, and a granted purchase refreshes the purchased
 * state.
 */
#include "shop/subscription/gem_subscription_purchase_card_view.h"

#include "data/records/subscription_records.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "foundation/logging/log_printer.h"
#include "foundation/resources/object_util.h"
#include "rewards/buffs/reward_buff_manager.h"
#include "shop/catalogue/money_price.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "shop/subscription/subscription_product.h"

namespace Tarnwick {
namespace {

using namespace Engine;
using enum ESubscriptionRewardType;

constexpr Quillane::LogClassPrinter LOG("GemSubscriptionPurchaseCardView", "aa2904");

// The reward's value is the id of a currency row, and its amount becomes the label, so 50 reads
// "x50". An unknown id is logged and leaves the icon and the label as they were.
bool TryShowCurrency(const ISubscriptionRewardItem& reward, Image& icon, Label& amount) {
    const SubscriptionCurrencyData* currency = SubscriptionCurrencyData::GetData(reward.Value());
    if (!currency) {
        LOG.Error("구독 재화 데이터가 없습니다. id : {0}", reward.Value());
        return false;
    }
    icon.SetSprite(currency->Thumbnail());
    amount.SetText(Text::Format("x{0}", reward.Amount()));
    return true;
}

}  // namespace

ENGINE_REGISTER(GemSubscriptionPurchaseCardView_BuffText_Base)
ENGINE_REGISTER(GemSubscriptionPurchaseCardView_BuffText)
ENGINE_REGISTER(GemSubscriptionPurchaseCardView_Base)
ENGINE_REGISTER(GemSubscriptionPurchaseCardView)
ENGINE_REGISTER(GemSubscriptionPurchaseCardView_Normal)
ENGINE_REGISTER(GemSubscriptionPurchaseCardView_Super)

void GemSubscriptionPurchaseCardView_BuffText::SetText(std::string_view name, int percent) {
    TMP_BuffName->SetText(name);
    TMP_BuffValue->SetText(Text::Format("+{0}%", percent));
}

void GemSubscriptionPurchaseCardView::Init(SubscribeAction onTrySubscribe, SubscriptionProducts products,
                                           bool isInterstitialOn) {
    // An empty list leaves the card as it was, and front() below needs at least one product.
    if (products.empty()) return;
    _onTrySubscribe = std::move(onTrySubscribe);
    _products = std::move(products);
    // The search runs on the member, because the parameter has been moved from by now. The picked
    // pointer is not owned.
    const auto withNoAds = std::ranges::find_if(
        _products, [](const ISubscriptionProduct* product) { return product->HasImmdiatelyReward(NoAds); });
    _product = withNoAds != _products.end() ? *withNoAds : _products.front();

    CVG_NoAds->GetObject().SetActive(isInterstitialOn);
    UpdateInfo();
    RefreshPuchased();
    // UpdateInfo has just put the buff lines under this rectangle, so the layout is rebuilt after
    // it.
    Layout::Rebuild(*RTF_BgBuff);
}

// Each buff adds a line of its own, while the currency rewards of a loop share one icon and label,
// so the last one drawn stays. The price comes last, so an early return leaves its label untouched
// too.
void GemSubscriptionPurchaseCardView::UpdateInfo() {
    for (const ISubscriptionRewardItem* reward : _product->ImmdiatelyRewards()) {
        if (reward->RewardType() == Buff && !TryAddBuffLine(*reward)) return;
        if (reward->RewardType() == GameCurrency &&
            !TryShowCurrency(*reward, *IMG_PurchaseReward, *TMP_PurchaseRewardAmount)) {
            return;
        }
    }
    for (const ISubscriptionRewardItem* reward : _product->GetDailyRewardDatasByType(GameCurrency)) {
        if (!TryShowCurrency(*reward, *IMG_DailyReward, *TMP_DailyRewardAmount)) return;
    }
    // Without a price the label keeps its former text. A price of 4.99 reads "$4.99/month", with
    // the suffix in its own size.
    if (const auto price = MoneyPrice::Text(_product->CostId())) {
        TMP_Price->SetText("$" + *price + "<size=27>/month</size>");
    }
}

bool GemSubscriptionPurchaseCardView::TryAddBuffLine(const ISubscriptionRewardItem& reward) {
    const IRewardBuff* buff = RewardBuffManager::GetRewardBuff(reward.Value());
    if (!buff) {
        LOG.Error("버프 데이터가 없습니다. id : {0}", reward.Value());
        return false;
    }
    auto* line =
        Quillane::ObjectUtil::Instantiate<GemSubscriptionPurchaseCardView_BuffText>(_prefab_BuffText.Get(), RTF_BgBuff);
    if (!line) {
        LOG.Error("버프 텍스트 생성 실패.");
        return false;
    }
    // The rate is a fraction and is rounded down: 0.25 reads "+25%", and 0.125 gives 12.5 and
    // reads "+12%".
    line->SetText(buff->BuffName(), Math::FloorToInt(buff->RateValue() * 100.0f));
    return true;
}

// Does nothing before Init has picked a product. The purchased marker and the buy button exclude
// each other, so a held card cannot be bought again.
void GemSubscriptionPurchaseCardView::RefreshPuchased() {
    if (!_product) return;
    const bool isHeld = std::ranges::any_of(
        _products, [](const ISubscriptionProduct* product) { return GemSubscriptionManager::HasSubscribed(*product); });
    GO_Purchased->SetActive(isHeld);
    BTN_Buy->GetObject().SetActive(!isHeld);
}

void GemSubscriptionPurchaseCardView::OnButtonEvent(Button& button) {
    if (BTN_Buy != &button || !_product || _lockedButtons.IsLocked()) return;
    // Begin runs while the arguments are built, so the lock is already on when the action starts,
    // and a further press is refused by the check above.
    _onTrySubscribe(*_product, _lockedButtons.Begin(*this, [this](bool isGranted) {
        PlayPurchaseSound(isGranted);
        // The lock is released before this runs, so after a failed purchase the card is unchanged
        // and can be pressed again.
        if (isGranted) RefreshPuchased();
    }));
}

}  // namespace Tarnwick
