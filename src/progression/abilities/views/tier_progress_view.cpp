/*
 * Shows how far the special abilities have filled the current tier and, once it is full, offers
 * the next tier at its price. Each SetProgress call decides between three states: still filling,
 * full with an offer, and last tier, which shows a full bar and no offer. The purchase itself is
 * left to the callback.
 */
#include "progression/abilities/views/tier_progress_view.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/abilities/tier_data_model.h"
#include "session/audio/audio_helper.h"
#include "ui/format/int_extension.h"
#include "ui/progress/legacy_progress_view.h"

namespace Tarnwick {

ENGINE_REGISTER(TierProgressView_Base)
ENGINE_REGISTER(TierProgressView)

void TierProgressView::SetProgress(int currCnt, int maxCnt) {
    const bool isLastTier = TierDataModel::IsMax();
    // A maxCnt of 0 with no levels counts as full, which keeps the division below from running on
    // it.
    const bool isFull = isLastTier || currCnt >= maxCnt;
    const bool isOffered = isFull && !isLastTier;

    _progressView->SetProgress(
        isFull ? 1.0f : Engine::Math::Clamp01(static_cast<float>(currCnt) / static_cast<float>(maxCnt)));
    _progressView->SetBar(isOffered ? _upgradeFillSprtie : _normalFillSprtie);
    TMP_TierUpgreadeProgress->SetText(isLastTier ? "MAX" : Engine::Text::Format("{0} / {1}", currCnt, maxCnt));
    GO_Resource_Sub_Block->SetActive(isOffered);
    GO_UpgradeBtn->SetActive(isOffered);
    if (isOffered) RefreshOffer();
}

void TierProgressView::OnButtonEvent(Engine::Button& button) {
    if (BTN_Upgrade != &button) return;
    AudioHelper::PlaySFX(AudioName::Button_Click);
    if (_onClickUpgrade) _onClickUpgrade();
}

void TierProgressView::RefreshOffer() {
    const auto* price = TierDataModel::GetCostDatasByCurrLevel();
    // A price must have exactly PRICE_PARTS entries, the first shown as the main one and the last
    // as the second; otherwise the offer is left as it was.
    if (!price || price->size() != PRICE_PARTS) return;
    ShowPrice(*price->front(), *IMG_Resource_Main, *TMP_Price_Main);
    ShowPrice(*price->back(), *IMG_Resource_Sub, *TMP_Price_Sub);

    const bool isAffordable = TierDataModel::CanLevelUpByCurrency();
    // A full tier is offered even when it cannot be paid for: the button then stays visible but
    // does not respond.
    BTN_Upgrade->SetInteractable(isAffordable);
    IMG_Upgrade->SetSprite(isAffordable ? _enableUpgradeSprite : _disableUpgradeSprite);
}

void TierProgressView::ShowPrice(const TierCostData& part, Engine::Image& icon, Engine::Label& amount) const {
    if (part.CostType() == ECurrencyType::Meat) icon.SetSprite(_meatSprite);
    if (part.CostType() == ECurrencyType::Amber) icon.SetSprite(_amberSprtie);
    amount.SetText(IntExtension::ToStringWithUnit(part.cost_value));
}

}  // namespace Tarnwick
