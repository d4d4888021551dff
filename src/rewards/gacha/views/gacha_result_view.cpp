/*
 * Lays out the cards of a draw and sells the bonus ally beside them. SetResultData takes cards
 * from the pool and leaves them inactive, and Show then turns them on one by one. Hide returns the
 * cards and drops the offer, so the data has to be set again before the next Show. A tap on a
 * price button passes the offer to the handler given in Init, along with a callback that hides
 * this view.
 */
#include "rewards/gacha/views/gacha_result_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progression/allies/ally_management_manager.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(GachaResultView_Base)
ENGINE_REGISTER(GachaResultView)

void GachaResultView::Init(std::function<void()> onFinishShowing, BuyHandler onTryBuyAlly) {
    _onFinishShowing = std::move(onFinishShowing);
    _onTryBuyAlly = std::move(onTryBuyAlly);
    _cardViewPool = std::make_unique<Quillane::ObjectPool<GachaResultCardView>>(
        _cardViewOrigin.Get(), TF_GridLayout.Get(), MAX_CARD_VIEW_COUNT);
}

void GachaResultView::SetResultData(const GachaViewData& data, const GachaBonusData& bonus) {
    for (IGachaResultData& result : data.GetAllysInShowingOrder()) {
        const IAllyInst* ally = AllyManagementManager::GetAlly(result.RewardId());
        // An id without an ally gets no card, while the meat card below is added even for an
        // amount of 0, so there is at least one card to deal.
        if (ally) AddCard().SetAlly(*ally, result.RewardAmount());
    }
    AddCard().SetCurrency(ECurrencyType::Meat, data.GetAmount(ECurrencyType::Meat));
    SetBonus(bonus);
}

void GachaResultView::Show(std::function<void()> done) {
    GetObject().SetActive(true);
    StartRoutine(Co_Show(std::move(done)));
}

void GachaResultView::Hide() {
    GetObject().SetActive(false);
    // The list is emptied as the cards go back, so calling Hide again returns nothing twice.
    for (GachaResultCardView* card : std::exchange(_cardViews, {})) _cardViewPool->Return(card);
    _bonus = {};
}

void GachaResultView::SetBonusRewardAdCount(int remain, int total) {
    if (!TMP_AdCount) {
        Log::Error("[GachaResultView - SetBonusRewardAdCount] TMP_AdCount is null");
        return;
    }
    TMP_AdCount->SetText(Text::Format("[{0}/{1}]", remain, total));
}

void GachaResultView::OnButtonEvent(Button& button) {
    if (&button == BTN_RV) TryBuy(ECurrencyType::Ads);
    if (&button == BTN_Gem) TryBuy(ECurrencyType::Gem);
}

GachaResultCardView& GachaResultView::AddCard() {
    GachaResultCardView* card = _cardViewPool->Get(true);
    // The card stays hidden until Co_Show reaches it.
    card->GetObject().SetActive(false);
    // A reused card may sit anywhere under the grid; moving it last makes the layout follow the
    // order in which cards are added.
    card->GetTransform().SetAsLastSibling();
    return *_cardViews.emplace_back(card);
}

void GachaResultView::SetBonus(const GachaBonusData& bonus) {
    _bonus = bonus;
    const IAllyInst* ally = bonus.ResultData() ? AllyManagementManager::GetAlly(bonus.Id()) : nullptr;
    // Without an offer, or with an id that has no ally, the whole bonus part is hidden and its
    // prices are left untouched.
    GO_Bonus->SetActive(ally != nullptr);
    if (!ally) return;
    _bonusCardView->SetAlly(*ally, bonus.Amount());

    const int videos = bonus.GetCost(ECurrencyType::Ads);
    // A price of 0 means not sold for that currency, so its button is hidden.
    BTN_RV->GetObject().SetActive(videos != 0);
    // The price in Ads is the number of videos, and the count starts full: a price of 3 reads
    // [3/3] until SetBonusRewardAdCount is called with new numbers.
    SetBonusRewardAdCount(videos, videos);

    const int gems = bonus.GetCost(ECurrencyType::Gem);
    BTN_Gem->GetObject().SetActive(gems != 0);
    TMP_Price->SetText(IntExtension::ToStringWithUnit(gems));
}

void GachaResultView::TryBuy(ECurrencyType type) {
    // A copy, because a purchase hides this view, which drops the offer.
    const std::optional<GachaResultData> ally = _bonus.ResultData();
    if (ally) _onTryBuyAlly(type, _bonus.GetCost(type), *ally, WhileAlive(this, [this] { Hide(); }));
}

Routine GachaResultView::Co_Show(std::function<void()> done) {
    if (_cardViews.empty()) {
        Log::Error("There is no CardView. Please call SetResultData() before calling Show().");
        co_return;
    }
    // The loop runs over a copy, because Hide may empty the member during a wait, which would
    // invalidate the iterators. Ten allies and the meat make 11 cards, so dealing takes about 1.1
    // seconds.
    for (const auto cards = _cardViews; const auto& card : cards) {
        card->GetObject().SetActive(true);
        co_await Seconds(SHOWING_RESULT_DELAY);
    }
    // The lasting callback from Init runs first, then the one for this showing; either may be
    // empty.
    if (_onFinishShowing) _onFinishShowing();
    if (done) done();
}

}  // namespace Tarnwick
