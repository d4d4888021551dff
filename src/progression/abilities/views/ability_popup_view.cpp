/*
 * Colours the evolution stones above the normal abilities and reports a press of the close button
 * to the onboarding.
 */
#include "progression/abilities/views/ability_popup_view.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "rewards/quests/quest_manager.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

ENGINE_REGISTER(AbilityPopupView_Base)
ENGINE_REGISTER(AbilityPopupView)

void AbilityPopupView::RefreshHeader() {
    const auto& received = QuestManager::GetReceivedStoneIdxSet();
    int index = 0;
    // A stone's place in the list is its index in the received set, counted from 0.
    for (const auto& stone : LIST_IMG_Stone) {
        stone->SetColor(received.contains(index++) ? _enableStoneColor : _disableStoneColor);
    }
}

void AbilityPopupView::OnPressClose() {
    OnboardingManager::InvokeAction(EOnboardingType::Show_Shop_Btn);
    Hide();
}

}  // namespace Tarnwick
