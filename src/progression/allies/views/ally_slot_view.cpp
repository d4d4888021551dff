/*
 * Draws a team slot as either its ally's card or the slot's own card with lock state and price,
 * choosing between them by an animator state. Refresh remembers the ally and the slot, and a press
 * reports both.
 */
#include "progression/allies/views/ally_slot_view.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "progression/allies/ally_slot_inst.h"
#include "progression/allies/views/ally_card.h"
#include "progression/allies/views/price_view.h"

namespace Tarnwick {

ENGINE_REGISTER(AllySlotCard)
ENGINE_REGISTER(AllySlotView_Base)
ENGINE_REGISTER(AllySlotView)

void AllySlotCard::Refresh(bool isUnlockable, bool isUnlocked, ECurrencyType priceType, int price, int paidPrice) {
    const EState lockState = isUnlockable ? EState::Unlockable : EState::Locked;
    // Being unlocked wins over isUnlockable: an unlocked slot gives 3 even when isUnlockable is
    // false, and a locked one gives 2 or 1.
    AMT_Animator->SetInteger("iState", static_cast<int>(isUnlocked ? EState::Unlock : lockState));
    _priceView->SetPrice(priceType, price, paidPrice);
}

void AllySlotView::Refresh(const IAllyInst* ally, const IAllySlotInst& slot) {
    _ally = ally;
    _slot = &slot;

    EState state = slot.IsLocked() ? EState::Locked : EState::Unequipped;
    if (slot.IsLocked() || !slot.IsEquipped()) {
        _slotCard->Refresh(slot.IsUnlockable(), !slot.IsLocked(), slot.UnlockPriceType(), slot.UnlockPrice(), 0);
    } else if (ally) {
        state = EState::Equipped;
        _card->RefreshWithLevel(*ally, false);
    } else {
        // An equipped slot came without its ally; the animator keeps its former state, though
        // _ally and _slot are already replaced.
        return Engine::Log::Error("[AllySlotView - Refresh] 장착할 동료의 데이터를 제대로 받지 못했습니다.");
    }
    AMT_Animator->SetInteger("iState", static_cast<int>(state));
}

OnboardingInfo AllySlotView::Onboarding_GetInfo() const {
    return {RTF_Onboarding_Button, BTN_Button->OnClick};
}

void AllySlotView::OnButtonEvent(Engine::Button& button) {
    if (BTN_Button == &button && _slot) _evtPressSlot(_slot, _ally);
}

}  // namespace Tarnwick
