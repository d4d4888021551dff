/*
 * Declares the popup for special abilities, which puts a tier display above the shared list. The
 * tier purchase callback goes to the progress view and the upgrade callback to the rows.
 */
#pragma once

#include <functional>

#include "progression/abilities/views/ability_popup.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class EquipmentThumbnailView;
class TierProgressView;

class SpecialAbilityPopupView_Base : public AbilityPopup {
protected:
    SpecialAbilityPopupView_Base() : AbilityPopup(EAbilityCategory::Special) {}

    Engine::Ref<Engine::Image> IMG_Arrow;
    Engine::Ref<Engine::Label> TMP_TierDescription;

    ENGINE_COMPONENT(SpecialAbilityPopupView_Base, AbilityPopup, IMG_Arrow, TMP_TierDescription)
};

/// Sells the special abilities and, once the tier's are all bought, the next tier.
class SpecialAbilityPopupView : public SpecialAbilityPopupView_Base {
public:
    void Init(BuyAction onBuyUpgrade, std::function<void()> onBuyTier, std::function<void()> onClickShopBtn) override;

private:
    // Called by the base's RefreshAll, so the tier display follows purchases and balance changes
    // as the rows do.
    void RefreshHeader() override { RefreshTierView(); }
    void RefreshTierView();

    Engine::Ref<EquipmentThumbnailView> _currEquipView;
    Engine::Ref<EquipmentThumbnailView> _nextEquipView;
    // Takes the place of the other two cards at the last tier, where no next one exists.
    Engine::Ref<EquipmentThumbnailView> _maxTierEquipView;
    Engine::Ref<TierProgressView> _progressView;

    ENGINE_COMPONENT(SpecialAbilityPopupView, SpecialAbilityPopupView_Base, _currEquipView, _nextEquipView,
                     _maxTierEquipView, _progressView)
};

}  // namespace Tarnwick
