/*
 * Draws the detail panel's equip and upgrade buttons from an ally's state and reports presses with
 * that ally. Each `Refresh` goes through `SetAlly`, which picks the background and remembers whom
 * the next press is about.
 */
#include "progression/allies/views/ally_buttons.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/allies/ally_inst.h"
#include "progression/allies/views/price_view.h"

namespace Tarnwick {

ENGINE_REGISTER(AllyActionButton)
ENGINE_REGISTER(AllyEquipButton)
ENGINE_REGISTER(AllyUpgradeButton)

OnboardingInfo AllyActionButton::Onboarding_GetInfo() const {
    return {RTF_Onboarding_Button, BTN_Button->OnClick};
}

void AllyActionButton::OnButtonEvent(Engine::Button& button) {
    // Before the first `Refresh` there is no ally, and a press is dropped.
    if (BTN_Button == &button && _ally) _evtPress(_ally);
}

void AllyActionButton::SetAlly(const IAllyInst& ally, bool looksActive) {
    // Only the address is kept, so the ally has to outlive its use here.
    _ally = &ally;
    IMG_BG->SetSprite(looksActive ? _activeBG : _inactiveBG);
}

void AllyEquipButton::Refresh(const IAllyInst& ally, bool isEquippable) {
    // Exactly one of the four labels shows. A collected ally without a usable slot, for example,
    // gets only `TMP_NeedSlot`.
    const bool isUsable = ally.IsCollected() && isEquippable;
    SetAlly(ally, isUsable);
    TMP_Equip->GetObject().SetActive(isUsable && !ally.IsEquipped());
    TMP_Unequip->GetObject().SetActive(isUsable && ally.IsEquipped());
    TMP_NeedSlot->GetObject().SetActive(ally.IsCollected() && !isEquippable);
    TMP_NotCollected->GetObject().SetActive(!ally.IsCollected());
}

void AllyUpgradeButton::Refresh(const IAllyInst& ally) {
    SetAlly(ally, ally.IsUpgradable());
    GO_UpgradeRect->SetActive(!ally.IsMaxLevel());
    TMP_Max->GetObject().SetActive(ally.IsMaxLevel());
    if (!ally.IsMaxLevel()) _priceView->SetPrice(ally.UpgradePriceType(), ally.UpgradePrice());
}

}  // namespace Tarnwick
