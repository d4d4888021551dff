/*
 * Builds and runs the talent screen. Init lays the cards out once, from the bottom up, in a normal
 * column and a special one; Show and Hide then work on the finished layout. A tap opens the
 * bubble, whose request passes through OnTryOpen to the opener, and a success comes back to
 * OnOpened, which updates the cards, plays the effects and scrolls on. The card to scroll to is
 * shared state, set by normal cards that report themselves ready and by each purchase. A first
 * purchase may be led by a tutorial with touch input blocked.
 */
#include "progression/talents/views/talent_view.h"

#include <algorithm>

#include "data/records/remote_config.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/logging/log_printer.h"
#include "foundation/routines/behaviour_extensions.h"
#include "foundation/routines/timed_steps.h"
#include "progression/talents/views/level_emblem_view.h"
#include "progression/talents/views/talent_card_view.h"
#include "progression/talents/views/talent_gauges.h"
#include "progression/talents/views/talent_purchase_effect.h"
#include "progression/talents/views/talent_purchase_view.h"
#include "progression/tutorial_guide.h"
#include "session/audio/audio_helper.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "shop/views/drop_in.h"
#include "shop/views/leaf_deco_ani.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/tutorial/onboarding_ray_blocker.h"

namespace Tarnwick {

namespace {

using namespace Quillane;

constexpr LogClassPrinter LOG("TalentView", "#ACB378");

// The tutorial's pauses, for the bubble to open and for the card to flip.
constexpr float POPUP_WAIT_TIME = 0.25f;
// The flip takes 0.14 + 0.14 + 0.12 = 0.4 seconds, so this outlasts it.
constexpr float PURCHASE_WAIT_TIME = 0.5f;

float BottomOf(const ITalentCard& card) {
    return card.Rect().AnchoredPosition().y;
}

float TopOf(const ITalentCard& card) {
    return BottomOf(card) + card.CardHegiht();
}

void BlockInput(bool isBlock) {
    if (const auto blocker = OnboardingManager::RayBlocker()) blocker->SetBlock(isBlock);
}

/// Makes the talent affordable, without a shower of coins over the tutorial.
void GrantPrice(const ITalentInst& inst) {
    const ECurrencyType currency = CurrencyTypeConvertHelper::ConvertFromTalentCost(inst.CostType());
    if (currency == ECurrencyType::Meat) MeatHUD::EnableUseAbsorbFxAll(false);
    if (currency == ECurrencyType::Amber) AmberHUD::EnableUseAbsorbFx(false);
    if (currency == ECurrencyType::Gem) GemHUD::EnableUseAbsorbFx(false);
    // Adds the whole price and not just the shortfall: with 30 held and a cost of 100, the player
    // has 130.
    if (!inst.IsCostable()) CurrencyManager::AddCurrencyAmount(currency, inst.CostValue());
}

}  // namespace

ENGINE_REGISTER(TalentView_Base)
ENGINE_REGISTER(TalentView)

void TalentView::Init(const TalentChains& instSet, TalentOpener onTryOpen) {
    if (std::exchange(_isInitialized, true)) return;
    _onTryOpen = std::move(onTryOpen);
    _purchaseView->Init(std::bind_front(&TalentView::OnTryOpen, this));
    _purchaseView->Hide(true);
    // Must precede the columns: building the normal one grows this bar for talents already open.
    _boughtGauge->Init();

    // The normal column goes first, as special cards and emblems take their heights from its
    // cards.
    Column normalCards;
    if (instSet.contains(ETalentGrade::Normal)) normalCards = BuildNormalColumn(instSet.at(ETalentGrade::Normal));
    if (instSet.contains(ETalentGrade::Special)) BuildSpecialColumn(instSet.at(ETalentGrade::Special), normalCards);
    BuildLevelEmblems(normalCards);
}

void TalentView::Show() {
    SetVisible(true);
    BehaviourExtensions::SwapCoroutine(*this, _coShow, Co_Show());
    // Refreshing comes before scrolling because the ready card reports itself here as the one to
    // scroll to.
    RefreshCards();
    ScrollToBottom();
    ScrollTo(_nextCard, true);
}

void TalentView::Hide() {
    _purchaseView->Hide(true);
    _coShow.Stop();
    SetVisible(false);
}

void TalentView::OnButtonEvent(Engine::Button& button) {
    if (BTN_Viewport == &button) return _purchaseView->Hide(true);
    AudioHelper::PlaySFX(AudioName::Button_Click);
    Hide();
}

TalentView::Column TalentView::BuildNormalColumn(const TalentChain& chain) {
    Column column;
    const TalentCardView* prefab = FindCardPrefab(ETalentGrade::Normal);
    if (!prefab) return column;

    float y = FIRST_CARD_Y;
    for (const auto& [key, step] : chain) {
        for (const ITalentInst* inst : step) {
            TalentCardView& card = AddCard(*prefab, *inst, y, column);
            // Set after Init has refreshed the card, so nothing is reported while building; the
            // first report comes with RefreshCards. Special cards get no such callback.
            card.SetOnReady([this](ITalentCard& ready) { _nextCard = &ready; });
            if (inst->IsOpen()) GrowBoughtGauge(card, true);
            // Here y is a card's lower edge: from 100, with cards 200 high and a gap of 50, the
            // next ones start at 350 and 600.
            y = TopOf(card) + CARD_GAP;
        }
    }
    RTF_Content->SetSizeDelta({RTF_Content->SizeDelta().x, y + END_CARD_FIXED_Y_FACTOR});
    return column;
}

void TalentView::BuildSpecialColumn(const TalentChain& chain, const Column& normalCards) {
    if (normalCards.empty()) return LOG.Error("error");
    const TalentCardView* prefab = FindCardPrefab(ETalentGrade::Special);
    if (!prefab) return;

    Column column;
    for (const auto& [key, step] : chain) {
        for (const ITalentInst* inst : step) {
            // A special card stands level with the normal card of the same player level and the
            // fixed order; without such a card it is left out.
            const auto beside = std::ranges::find_if(normalCards, [inst](const auto& card) {
                return card->NeedLevel() == inst->NeedLevel() && card->Order() == SPECIAL_CARD_GENERATE_TALENT_ORDER;
            });
            if (beside != normalCards.end()) AddCard(*prefab, *inst, BottomOf(**beside), column);
        }
    }
}

void TalentView::BuildLevelEmblems(const Column& normalCards) {
    std::optional<int> lastLevel;
    float lineBottom = 0.0f;
    for (const auto& card : normalCards) {
        if (card->Order() != LEVEL_EMBLEM_GENERATE_TALENT_ORDER || card->NeedLevel() == lastLevel) continue;
        const float halfHeight = card->CardHegiht() / 2;
        LevelEmblemView* emblem = Engine::Instantiate(*_levelEmblemPrefab, RTF_LevelEmblems.Get());
        // The line runs from the card's middle down to the top of the previous emblem's card:
        // bottoms of 300 and 1300 with cards 200 high give 400 and then 1300 + 100 - 500 = 900.
        emblem->Init(card->NeedLevel(), BottomOf(*card) + halfHeight - lineBottom,
                     card->Rect().TransformPoint({0.0f, halfHeight, 0.0f}));
        lastLevel = card->NeedLevel();
        lineBottom = TopOf(*card);
    }
    // Covers the rest up to the content's top, whose height BuildNormalColumn has set.
    _topDotLine->SetHeight(RTF_Content->Size().y - lineBottom);
}

TalentCardView* TalentView::FindCardPrefab(ETalentGrade grade) const {
    const auto found = std::ranges::find(_prefabDatas, grade, &TalentCardData::Grade);
    if (found != _prefabDatas.end() && found->Card) return found->Card;
    LOG.Error("해당 등급과 관련된 프리팹이 존재하지 않습니다. grade : {0}", grade);
    return nullptr;
}

TalentCardView& TalentView::AddCard(const TalentCardView& prefab, const ITalentInst& inst, float y, Column& column) {
    TalentCardView* card = Engine::Instantiate(prefab, &ColumnOf(inst.GradeType()));
    card->GetObject().SetName(Engine::Text::Format("Talent{0}", inst.ID()));
    // Its gauge must pass under the card below it.
    card->GetTransform().SetAsFirstSibling();
    // The first gauge starts at 0; later ones span the gap below: a card at 350 over one that ends
    // at 300 gets 50.
    const float gaugeBottom = column.empty() ? 0.0f : TopOf(*column.back());
    card->Init({0.0f, y}, y - gaugeBottom, inst, [this](ITalentCard& tapped) { OnClickCardButton(tapped); });

    if (!column.empty()) column.back()->SetNextCard(card);
    column.emplace_back(card);
    _cardsByID[inst.ID()] = card;
    return *card;
}

Engine::RectTransform& TalentView::ColumnOf(ETalentGrade grade) const {
    return grade == ETalentGrade::Special ? *RTF_SpecialCards : *RTF_NormalCards;
}

Engine::Vector2 TalentView::PointOnCard(const ITalentCard& card, float share) const {
    return card.Rect().AnchoredPosition() +
           Engine::Vector2(ColumnOf(card.GradeType()).AnchoredPosition().x, card.CardHegiht() * share);
}

void TalentView::GrowBoughtGauge(const ITalentCard& card, bool immediately) {
    // It runs from the middle of one card to the middle of the next.
    const float height = _boughtGauge->Height();
    // The first talent adds its gauge and half a card, later ones a whole card and gauge. With
    // cards of 200 and gauges of 100 and 50, that is 100 + 100 = 200, then 200 + 250 = 450. It
    // holds as long as talents open in column order.
    const float growth = height > 0.0f ? card.Height() : card.GaugeHeight() + card.CardHegiht() / 2;
    _boughtGauge->ChangeHeight(height + growth, immediately);
}

void TalentView::SetVisible(bool isVisible) {
    _canvas->SetEnabled(isVisible);
    _meatHUD->GetObject().SetActive(isVisible);
    _amberHUD->GetObject().SetActive(isVisible);
    _gemHUD->GetObject().SetActive(isVisible);
}

void TalentView::RefreshCards() {
    for (const auto& [id, card] : _cardsByID) card->Refresh();
}

void TalentView::ScrollToBottom() {
    _coScroll.Stop();
    RTF_Content->SetAnchoredPosition({RTF_Content->AnchoredPosition().x, RTF_Content->Size().y});
}

void TalentView::ScrollTo(const ITalentCard* card, bool immediately) {
    if (!card) return;
    const Engine::Vector2 from = RTF_Content->AnchoredPosition();
    // The higher a card, the smaller the offset: in a content of 2000, a card at 600 gives 1400
    // plus the fixed offset.
    const Engine::Vector2 to{from.x, RTF_Content->Size().y - BottomOf(*card) + Y_ANCHOR_OFFSET};
    const auto move = [=, this](float ratio) { RTF_Content->SetAnchoredPosition(Engine::Math::Lerp(from, to, ratio)); };
    BehaviourExtensions::SwapCoroutine(*this, _coScroll, Co_Over(immediately ? 0.0f : SCROLL_TIME, move));
}

void TalentView::OnClickCardButton(ITalentCard& card) {
    // Otherwise a scroll still waiting from a purchase would carry the view off the card just
    // tapped.
    _coDelayedScroll.Stop();
    ShowPopup(card);
    ScrollTo(&card, false);
}

void TalentView::ShowPopup(const ITalentCard& card) {
    _purchaseView->Show(card.Inst(), PointOnCard(card, 1.0f), card.CardColor());
}

void TalentView::OnTryOpen(int id, std::function<void(ETalentOpenResult)> done) {
    _onTryOpen(id, Engine::WhileAlive(this, [this, id, done = std::move(done)](ETalentOpenResult result) {
                   // Runs before `done`, so the cards are up to date when the caller reacts; other
                   // results leave them untouched.
                   if (result == ETalentOpenResult::Success) OnOpened(id);
                   done(result);
               }));
}

void TalentView::OnOpened(int id) {
    TalentCardView& card = *_cardsByID.at(id);
    // Only a first guess: a normal card that is ready replaces it during the refresh. After the
    // last card it may stay null, and then no scroll follows.
    _nextCard = card.NextCard();
    RefreshCards();

    card.SetProgress(1.0f, false);
    // Comes after SetProgress, whose refresh would take away the cover that the flip puts on.
    card.AnimatePuchased();
    _purchaseEffect->Play(PointOnCard(card, 0.5f), PURCHASE_EFFECT_PLAY_DEALY, [this] {
        BehaviourExtensions::SwapCoroutine(*this, _coDelayedScroll, Co_ScrollToNextCard());
    });
    if (card.GradeType() == ETalentGrade::Normal) GrowBoughtGauge(card, false);
}

Engine::Routine TalentView::Co_Show() {
    const int bought = EventCollector::GetEventCountWithParam(EGlobalEventType::Open_SpecificGradeTalent,
                                                              static_cast<int>(ETalentGrade::Normal));
    const auto first = _cardsByID.find(StringExtension::RemoteConfigToInt(RemoteConfig::TUT_TALENT_ID));
    // The counters are saved later than the talents, so after a crash they may have missed the purchase.
    const bool isTutorialDue =
        bought == 0 && first != _cardsByID.end() && !first->second->IsOpen() && !_coOnboarding.IsRunning();
    // A touch during the drop-in could scroll the card off the screen, and the tutorial would wait for it for ever.
    if (isTutorialDue) BlockInput(true);

    co_await Co_DropIn(RTF_Top, _fadedGroups, _leafDecoAnis, _curveShowDirecting, _showDirectingDuration);
    // Kept under its own handle, so Hide does not stop it and reopening the screen while it runs
    // starts no second one.
    if (isTutorialDue) _coOnboarding = StartRoutine(Co_Onboarding(first->second));
}

Engine::Routine TalentView::Co_ScrollToNextCard() {
    co_await Engine::Seconds(ANIMATE_DONE_CARD_CO_DELAY);
    ScrollTo(_nextCard, false);
}

Engine::Routine TalentView::Co_Onboarding(Engine::Ref<TalentCardView> card) {
    const TutorialGuide guide(OnboardingManager::Blind(), OnboardingManager::GuideHands());
    const auto click = [] { AudioHelper::PlaySFX(AudioName::Button_Click); };

    ScrollTo(card, true);
    // The price must be granted before the refresh, because the card's arrow appears only on a
    // talent that can be paid for.
    GrantPrice(card->Inst());
    card->Refresh();
    co_await guide.Co_PointAt(&card->CardRect(), click);
    ShowPopup(*card);

    co_await Engine::Seconds(POPUP_WAIT_TIME);
    co_await guide.Co_PointAt(_purchaseView->RTF_PurchaseBtn(), click);
    // Bypasses the bubble's button, so the bubble's own result handling does not run; it is closed
    // here whatever the result.
    OnTryOpen(card->InstID(), [this](ETalentOpenResult) { _purchaseView->Hide(true); });

    co_await Engine::Seconds(PURCHASE_WAIT_TIME);
    co_await guide.Co_PointAt(_RTF_Close, click);
    BlockInput(false);
    Hide();
}

}  // namespace Tarnwick
