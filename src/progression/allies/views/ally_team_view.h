#pragma once

#include <map>
#include <optional>

#include "foundation/pools/object_pool.h"
#include "foundation/ui/ui_base.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_slot_inst.h"
#include "progression/allies/views/ally_slot_view.h"
#include "world/tutorial/onboarding_info.h"

namespace Tarnwick {

/// The strip of team slots. Each slot keeps the card that it is first given.
class AllyTeamView : public Quillane::UIBase {
public:
    void Init(const AllySlots& slots, const AllyDict& allySet, const AllySlotPress& evtPressSlot);
    void Refresh();
    /// Points at nothing for a slot that has not been shown.
    OnboardingInfo Onboarding_SlotView(const IAllySlotInst& slot) const;

private:
    int _capacity = 6;
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<AllySlotView> _origin;

    const AllySlots* _slots = nullptr;
    const AllyDict* _allySet = nullptr;
    std::optional<Quillane::ObjectPool<AllySlotView>> _pool;
    std::map<int, Engine::Ref<AllySlotView>> _viewsByOrder;

    ENGINE_COMPONENT(AllyTeamView, Quillane::UIBase, _capacity, _root, _origin)
};

}  // namespace Tarnwick
