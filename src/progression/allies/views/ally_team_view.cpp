/*
 * Lays out a strip of slot views in the sequence of the slot data, taking a pooled view the first
 * time an order appears and reusing it afterwards.
 */
#include "progression/allies/views/ally_team_view.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyTeamView)

void AllyTeamView::Init(const AllySlots& slots, const AllyDict& allySet, const AllySlotPress& evtPressSlot) {
    _slots = &slots;
    _allySet = &allySet;
    // The callback is copied into the pool's initialiser, as the reference may not outlive Init.
    _pool.emplace(_origin, _root, [evtPressSlot](AllySlotView& view) { view.Init(evtPressSlot); }, _capacity);
}

void AllyTeamView::Refresh() {
    if (!_slots) return Engine::Log::Error("[AllyTeamView - Refresh] 슬롯 데이터가 존재하지 않습니다.");

    int position = 0;
    for (const auto& [order, slot] : *_slots) {
        auto& view = _viewsByOrder[order];
        if (!view) view = _pool->Get();
        view->Refresh(slot.IsEquipped() ? _allySet->TryGet(slot.AllyID()) : nullptr, slot);
        // Counts positions rather than orders: orders 1, 4 and 7 become siblings 0, 1 and 2.
        view->GetTransform().SetSiblingIndex(position++);
    }
}

OnboardingInfo AllyTeamView::Onboarding_SlotView(const IAllySlotInst& slot) const {
    const auto found = _viewsByOrder.find(slot.Order());
    return found != _viewsByOrder.end() ? found->second->Onboarding_GetInfo() : OnboardingInfo();
}

}  // namespace Tarnwick
