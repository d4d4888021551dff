/*
 * Keeps the grid of ally cards in step with the ally set and swaps the grid for the selection view
 * and back. `Init` must come before `Refresh`, as it stores the set and builds the pool. Cards
 * taken for an ally stay with its ID over later refreshes, while the fillers behind them come and
 * go with the size of the last row.
 */
#include "progression/allies/views/ally_collection_view.h"

#include "engine/engine.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "progression/allies/views/ally_selection_view.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyCollectionScrollView_Base)
ENGINE_REGISTER(AllyCollectionScrollView)
ENGINE_REGISTER(AllyCollectionView)

void AllyCollectionScrollView::Init(const AllyDict& allySet, const AllyPress& evtPressCollectionCard) {
    _allySet = &allySet;
    // Both containers refer to cards of the old pool, so they are emptied along with it when
    // `Init` is called again.
    _cardsByID.clear();
    _emptyCards.clear();
    if (_pool) _pool->Clear();
    const auto initCard = [evtPressCollectionCard](AllyCollectionCardView& card) { card.Init(evtPressCollectionCard); };
    _pool.emplace(_origin, _root, initCard, _capacity);
}

void AllyCollectionScrollView::Refresh() {
    if (!_allySet) return Engine::Log::Error("[AllyCollectionScrollView - Refresh] 동료 데이터가 존재하지 않습니다.");

    int position = 0;
    for (const auto& [id, ally] : *_allySet) {
        auto& card = _cardsByID[id];
        // A new ID starts with an empty reference and takes a card from the pool just once.
        if (!card) card = _pool->Get();
        card->Refresh(&ally);
        card->GetTransform().SetSiblingIndex(position++);
    }
    RefreshFillers(position);
}

void AllyCollectionScrollView::RefreshFillers(int allyCount) {
    // With 5 columns, 13 allies leave 3 in the last row and need 2 fillers; 10 allies fill their
    // rows and get 5 more. A column count of 0 gives none and avoids the division.
    const int count = _columnCount > 0 ? _columnCount - allyCount % _columnCount : 0;
    // Surplus cards go back to the pool before their reference is dropped.
    for (; std::ssize(_emptyCards) > count; _emptyCards.pop_back()) _pool->Return(_emptyCards.back());
    while (std::ssize(_emptyCards) < count) _emptyCards.emplace_back(_pool->Get());

    int position = allyCount;
    for (const auto& card : _emptyCards) {
        card->Refresh(nullptr);
        card->GetTransform().SetSiblingIndex(position++);
    }
}

OnboardingInfo AllyCollectionScrollView::Onboarding_CollectionCardView(const IAllyInst& ally) const {
    const auto found = _cardsByID.find(ally.ID());
    return found != _cardsByID.end() ? found->second->Onboarding_GetInfo() : OnboardingInfo();
}

void AllyCollectionScrollView::LateUpdate() {
    Engine::RectTransform& content = SR_ScrollView->Content();
    // Follows the height the layout asks for, so the scroll range fits the number of rows. The
    // width is kept.
    content.SetSizeDelta({content.SizeDelta().x, GLG_LayoutGroup->PreferredHeight()});
}

void AllyCollectionView::Init(const AllyDict& allySet, const AllyPress& evtPressCollectionCard) {
    _scrollView->Init(allySet, evtPressCollectionCard);
    _selectionView->Init([this] { HideSelectionView(); });
}

void AllyCollectionView::ShowSelectionView(const IAllyInst& ally) {
    _isSelecting = true;
    _scrollView->Animate(EViewAnimationType::Hide);
    _selectionView->Refresh(ally);
    _selectionView->Animate(EViewAnimationType::Show);
}

void AllyCollectionView::HideSelectionView() {
    // Reads and clears the flag in one step, so a second call does not play the animations again.
    if (!std::exchange(_isSelecting, false)) return;
    _selectionView->Animate(EViewAnimationType::Hide);
    _scrollView->Animate(EViewAnimationType::Show);
}

OnboardingInfo AllyCollectionView::Onboarding_CollectionCardView(const IAllyInst& ally) const {
    return _scrollView->Onboarding_CollectionCardView(ally);
}

}  // namespace Tarnwick
