#pragma once

#include "foundation/routines/behaviour_base.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/ally_slot_inst.h"
#include "progression/allies/views/ally_screen_actions.h"
#include "world/tutorial/onboarding_info.h"

namespace Tarnwick {

class AllyManagementCanvas;
class AllyManagementWorld;
class IAllySelectionInst;

/// The ally screen: a canvas, and the stage on which it previews an ally.
class AllyManagementView : public Quillane::BehaviourBase {
public:
    /// It goes on reading the three, which must outlive it.
    void Init(const AllySlots& slots, const AllyDict& allySet, const IAllySelectionInst& selection,
              AllyScreenActions actions);
    void Show();
    void Hide();
    /// False from the start of the closing animation.
    bool IsShow() const { return _isShow; }
    /// On the next frame, when the change that asked for it is complete.
    void Refresh();

    OnboardingInfo Onboarding_SlotView(const IAllySlotInst& slot) const;
    OnboardingInfo Onboarding_CollectionCardView(const IAllyInst& ally) const;
    OnboardingInfo Onboarding_EquipButton() const;
    OnboardingInfo Onboarding_UpgradeButton() const;
    OnboardingInfo Onboarding_DetailCloseButton() const;
    OnboardingInfo Onboarding_TapToContinue() const;
    OnboardingInfo Onboarding_CloseButton() const;
    bool Onboarding_IsPlayLevelUpCinematic() const;

private:
    void SetDrawn(bool isDrawn);

    Engine::Ref<AllyManagementCanvas> _ui;
    Engine::Ref<AllyManagementWorld> _world;
    bool _isShow = false;

    ENGINE_COMPONENT(AllyManagementView, Quillane::BehaviourBase, _ui, _world)
};

}  // namespace Tarnwick
