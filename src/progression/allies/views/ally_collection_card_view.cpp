/*
 * Shows either an ally's card or the empty card in a grid cell, and passes presses on with
 * whatever the cell currently holds.
 */
#include "progression/allies/views/ally_collection_card_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/ally_card.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyCollectionCardView_Base)
ENGINE_REGISTER(AllyCollectionCardView)

void AllyCollectionCardView::Refresh(const IAllyInst* ally) {
    _ally = ally;
    GO_AllyEmptyCard->SetActive(ally == nullptr);
    _card->GetObject().SetActive(ally != nullptr);
    if (ally) _card->RefreshWithLevel(*ally, ally->IsEquipped());
}

OnboardingInfo AllyCollectionCardView::Onboarding_GetInfo() const {
    return {RTF_Onboarding_Button, BTN_Button->OnClick};
}

void AllyCollectionCardView::OnButtonEvent(Engine::Button& button) {
    // A filler reports its press as well, with a null ally, so the receiver has to be ready for
    // that.
    if (BTN_Button == &button && _evtPress) _evtPress(_ally);
}

}  // namespace Tarnwick
