/*
 * Routes presses on the ally screen: the child views report them here, and this class answers with
 * a sound, a request through the screen actions or a change of panel. Init must run first, since
 * it supplies both the selection and the callbacks. A collection card or an occupied slot opens
 * the detail panel, from which the player can equip the ally or level it up. Equipping may pause
 * in a choosing state, held in the selection, until a slot is pressed.
 */
#include "progression/allies/views/ally_management_canvas.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "progression/allies/ally_selection_inst.h"
#include "progression/allies/views/ally_collection_view.h"
#include "progression/allies/views/ally_detail_view.h"
#include "progression/allies/views/ally_level_up_view.h"
#include "progression/allies/views/ally_team_view.h"
#include "progression/allies/views/audio_type.h"
#include "session/audio/audio_helper.h"
#include "ui/toast/ingame_toast_message.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyManagementCanvas_Base)
ENGINE_REGISTER(AllyManagementCanvas)

void AllyManagementCanvas::Init(const AllySlots& slots, const AllyDict& allySet, const IAllySelectionInst& selection,
                                AllyScreenActions actions, const AllyPreviewActions& preview) {
    _selection = &selection;
    _actions = std::move(actions);

    // The callbacks hold a bare pointer to this canvas, so it must live as long as the views can
    // be pressed.
    const auto bind = [this](auto method) { return std::bind_front(method, this); };
    _teamView->Init(slots, allySet, bind(&AllyManagementCanvas::OnPressSlot));
    _collectionView->Init(allySet, bind(&AllyManagementCanvas::OnPressCollectionCard));
    _detailView->Init(bind(&AllyManagementCanvas::OnPressDetailClose), bind(&AllyManagementCanvas::OnPressEquip),
                      bind(&AllyManagementCanvas::OnPressUpgrade), preview);
    _levelUpView->Init(bind(&AllyManagementCanvas::OnPressLevelUpContinue), preview);

    _teamView->GetObject().SetActive(true);
    _collectionView->GetObject().SetActive(true);
    _detailView->GetObject().SetActive(true);
    _levelUpView->GetObject().SetActive(true);
}

void AllyManagementCanvas::Refresh() {
    // Undoes the switch-off that pressing the close button leaves behind.
    GO_HUDGroup->SetActive(true);
    _teamView->Refresh();
    _collectionView->Refresh();
}

void AllyManagementCanvas::SetEnableCanvase(bool isEnabled) {
    if (_canvas) _canvas->SetEnabled(isEnabled);
}

OnboardingInfo AllyManagementCanvas::Onboarding_CloseButton() const {
    return {RTF_Onboarding_Close, BTN_Close->OnClick};
}

void AllyManagementCanvas::OnButtonEvent(Engine::Button& button) {
    if (BTN_Close != &button) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    _actions.close();
    GO_HUDGroup->SetActive(false);
}

void AllyManagementCanvas::OnPressSlot(const IAllySlotInst* slot, const IAllyInst* ally) {
    EAudioTypeExtension::Play(EAudioType::Click_1);
    // A pending choice comes before the slot's own state: pressing an occupied slot then asks to
    // equip the chosen ally there instead of opening the occupant's details.
    if (_selection->IsSelectAlly()) {
        _actions.equipAlly(slot, _selection->SelectedAlly());
        _collectionView->HideSelectionView();
        // Comes after the equip request, which still reads the selected ally.
        _actions.selectAlly(nullptr);
    } else if (slot->IsEquipped()) {
        ShowDetail(ally);
    } else {
        _actions.unlockSlot(slot);
    }
}

void AllyManagementCanvas::OnPressCollectionCard(const IAllyInst* ally) {
    EAudioTypeExtension::Play(EAudioType::Click_4);
    IngameToastMessage::HideImmediately();
    ShowDetail(ally);
}

void AllyManagementCanvas::OnPressDetailClose() {
    EAudioTypeExtension::Play(EAudioType::Click_3);
    _detailView->Animate(EAnimationType::Hide);
}

void AllyManagementCanvas::OnPressEquip(const IAllyInst* ally) {
    if (!ally->IsCollected()) return;
    EAudioTypeExtension::Play(EAudioType::Click_2);
    if (ally->IsEquipped()) {
        _actions.unequipAlly(ally);
    } else if (!_actions.tryAutoEquipAlly(ally)) {
        _collectionView->ShowSelectionView(*ally);
        _actions.selectAlly(ally);
    }
    _detailView->Animate(EAnimationType::Hide);
}

void AllyManagementCanvas::OnPressUpgrade(const IAllyInst* ally) {
    EAudioTypeExtension::Play(EAudioType::Click_2);
    // The level must change first, because the level-up view shows the new level beside the former
    // damage.
    if (!_actions.levelUpAlly(ally)) return;
    _levelUpView->Refresh(*ally);
    _levelUpView->Animate(EAnimationType::Show);
}

void AllyManagementCanvas::OnPressLevelUpContinue(const IAllyInst* ally) {
    EAudioTypeExtension::Play(EAudioType::Click_1);
    _levelUpView->Animate(EAnimationType::Hide);
    // The detail panel stayed open meanwhile and still shows the figures from before the level-up.
    _detailView->Refresh(*ally);
}

void AllyManagementCanvas::ShowDetail(const IAllyInst* ally) {
    if (!ally) return;
    _detailView->Refresh(*ally);
    _detailView->Animate(EAnimationType::Show);
}

}  // namespace Tarnwick
