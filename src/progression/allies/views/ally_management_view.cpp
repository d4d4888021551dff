/*
 * Opens and closes the ally screen as a whole, keeping the flat canvas and the preview stage in
 * step. Init joins the two by giving the canvas callbacks that reach the stage's model. Show and
 * Hide steer the drawing and the clips, with _isShow deciding whether a later refresh still
 * counts. The onboarding getters pass tutorial queries on to the view that owns the target.
 */
#include "progression/allies/views/ally_management_view.h"

#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"
#include "progression/allies/views/ally_collection_view.h"
#include "progression/allies/views/ally_detail_view.h"
#include "progression/allies/views/ally_level_up_view.h"
#include "progression/allies/views/ally_management_canvas.h"
#include "progression/allies/views/ally_management_world.h"
#include "progression/allies/views/ally_team_view.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyManagementView)

void AllyManagementView::Init(const AllySlots& slots, const AllyDict& allySet, const IAllySelectionInst& selection,
                              AllyScreenActions actions) {
    _ui->Init(slots, allySet, selection, std::move(actions),
              {.changeModel = [this](const IAllyInst& ally) { _world->ChangeModel(ally.ID()); },
               .animateModel = [this](PreviewAllyModel::EAnimationType type) { _world->AnimateModel(type); }});
    _isShow = false;
}

void AllyManagementView::Show() {
    _isShow = true;
    // Drawing goes on before the clip starts, since the last Hide ended by turning it off.
    SetDrawn(true);
    _ui->Refresh();
    _ui->Animate(EViewAnimationType::Show);
}

void AllyManagementView::Hide() {
    _isShow = false;
    // Drawing stops in the clip's callback, so the closing animation stays visible. If Show comes
    // in the meantime, it replaces the Hide clip and this callback never runs, so the reopened
    // screen is not blanked.
    _ui->Animate(EViewAnimationType::Hide, [this] { SetDrawn(false); });
}

void AllyManagementView::Refresh() {
    // The flag is read when the call runs, not when it is queued: a Hide in between cancels the
    // refresh.
    Quillane::BehaviourExtensions::Invoke(*this, [this] {
        // Refreshing wakes the screen's counters, which would take the flying coins from those of the field.
        if (_isShow) _ui->Refresh();
    });
}

void AllyManagementView::SetDrawn(bool isDrawn) {
    _ui->SetEnableCanvase(isDrawn);
    _world->SetFilming(isDrawn);
}

OnboardingInfo AllyManagementView::Onboarding_SlotView(const IAllySlotInst& slot) const {
    return _ui->TeamView().Onboarding_SlotView(slot);
}

OnboardingInfo AllyManagementView::Onboarding_CollectionCardView(const IAllyInst& ally) const {
    return _ui->CollectionView().Onboarding_CollectionCardView(ally);
}

OnboardingInfo AllyManagementView::Onboarding_EquipButton() const {
    return _ui->DetailView().Onboarding_EquipButton();
}

OnboardingInfo AllyManagementView::Onboarding_UpgradeButton() const {
    return _ui->DetailView().Onboarding_UpgradeButton();
}

OnboardingInfo AllyManagementView::Onboarding_DetailCloseButton() const {
    return _ui->DetailView().Onboarding_CloseButton();
}

OnboardingInfo AllyManagementView::Onboarding_TapToContinue() const {
    return _ui->LevelUpView().Onboarding_TapToContinue();
}

OnboardingInfo AllyManagementView::Onboarding_CloseButton() const {
    return _ui->Onboarding_CloseButton();
}

bool AllyManagementView::Onboarding_IsPlayLevelUpCinematic() const {
    return _ui->LevelUpView().Onboarding_IsPlayLevelUpCinematic();
}

}  // namespace Tarnwick
