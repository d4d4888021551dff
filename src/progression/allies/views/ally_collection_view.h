#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/pools/object_pool.h"
#include "foundation/ui/ui_base.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/ally_collection_card_view.h"
#include "progression/allies/views/animate_view.h"
#include "world/tutorial/onboarding_info.h"

namespace Engine {
class GridLayout;
class ScrollView;
}  // namespace Engine

namespace Tarnwick {

class AllySelectionView;

class AllyCollectionScrollView_Base : public AnimatedView {
protected:
    Engine::Ref<Engine::GridLayout> GLG_LayoutGroup;
    Engine::Ref<Engine::ScrollView> SR_ScrollView;

    ENGINE_COMPONENT(AllyCollectionScrollView_Base, AnimatedView, GLG_LayoutGroup, SR_ScrollView)
};

/// The grid of all allies. Empty cards fill up its last row, or add one if that is full.
class AllyCollectionScrollView : public AllyCollectionScrollView_Base {
public:
    void Init(const AllyDict& allySet, const AllyPress& evtPressCollectionCard);
    void Refresh();
    /// Points at nothing for an ally that has not been shown.
    OnboardingInfo Onboarding_CollectionCardView(const IAllyInst& ally) const;

private:
    void LateUpdate() override;
    void RefreshFillers(int allyCount);

    Engine::Ref<Engine::Transform> _root;
    int _capacity = 16;
    int _columnCount = 5;
    Engine::Ref<AllyCollectionCardView> _origin;

    const AllyDict* _allySet = nullptr;
    std::optional<Quillane::ObjectPool<AllyCollectionCardView>> _pool;
    std::map<int, Engine::Ref<AllyCollectionCardView>> _cardsByID;
    std::vector<Engine::Ref<AllyCollectionCardView>> _emptyCards;

    ENGINE_COMPONENT(AllyCollectionScrollView, AllyCollectionScrollView_Base, _root, _capacity, _columnCount, _origin)
};

/// The lower half of the ally screen: the grid, or in its place the ally that waits for a slot.
class AllyCollectionView : public Quillane::UIBase {
public:
    void Init(const AllyDict& allySet, const AllyPress& evtPressCollectionCard);
    void Refresh() { _scrollView->Refresh(); }
    void ShowSelectionView(const IAllyInst& ally);
    /// Nothing while the grid is showing.
    void HideSelectionView();
    OnboardingInfo Onboarding_CollectionCardView(const IAllyInst& ally) const;

private:
    Engine::Ref<AllySelectionView> _selectionView;
    Engine::Ref<AllyCollectionScrollView> _scrollView;
    bool _isSelecting = false;

    ENGINE_COMPONENT(AllyCollectionView, Quillane::UIBase, _selectionView, _scrollView)
};

}  // namespace Tarnwick
