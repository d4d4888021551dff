/*
 * Adds the tier display above the special abilities: progress towards the next tier, and the
 * current and next look side by side, or one card at the last tier. Each RefreshAll of the base
 * redraws it through RefreshHeader.
 */
#include "progression/abilities/views/special_ability_popup_view.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/abilities/views/equipment_thumbnail_view.h"
#include "progression/abilities/views/tier_progress_view.h"

namespace Tarnwick {

ENGINE_REGISTER(SpecialAbilityPopupView_Base)
ENGINE_REGISTER(SpecialAbilityPopupView)

void SpecialAbilityPopupView::Init(BuyAction onBuyUpgrade, std::function<void()> onBuyTier,
                                   std::function<void()> onClickShopBtn) {
    _progressView->Init(std::move(onBuyTier));
    // The progress view already holds the tier callback and the base ignores that argument, hence
    // the null.
    AbilityPopup::Init(std::move(onBuyUpgrade), nullptr, std::move(onClickShopBtn));
}

void SpecialAbilityPopupView::RefreshTierView() {
    // Levels from earlier tiers are taken off: with 23 in all, 15 of them from before, and 12 in
    // this tier, the view gets 8 of 12.
    _progressView->SetProgress(
        AbilityDataModel::GetLevelByCategory(EAbilityCategory::Special) - TierDataModel::GetUpgradedTotalLevel(),
        TierDataModel::GetTotalMaxLevelByCurrLevel());

    const int tier = TierDataModel::GetCurrTierLevel();
    const bool hasNext = TierDataModel::ExistLevel(tier + 1);
    _currEquipView->GetObject().SetActive(hasNext);
    IMG_Arrow->GetObject().SetActive(hasNext);
    _nextEquipView->GetObject().SetActive(hasNext);
    _maxTierEquipView->GetObject().SetActive(!hasNext);
    (hasNext ? _currEquipView : _maxTierEquipView)->SetThumbnailInfo(tier, false);
    if (hasNext) _nextEquipView->SetThumbnailInfo(tier + 1, TierDataModel::CanLevelUp());
    TMP_TierDescription->SetText(TierDataModel::GetDescription(tier));
}

}  // namespace Tarnwick
