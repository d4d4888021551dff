/*
 * Fills one ability's row with its values, level and prices, and passes a press of its buy button
 * on through a callback. Init ties the row to its ability and two callbacks, and Refresh then
 * redraws everything from the data models, so the row itself stores no level or balance. Normal
 * and special abilities share that path and part only where levels and prices are shown. A press
 * runs the purchase first and the refresh callback after it, and Release drops both callbacks.
 */
#include "progression/abilities/views/ability_list_element.h"

#include <cmath>

#include "data/records/ability_records.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "progression/abilities/ability_data_model.h"
#include "progression/abilities/tier_data_model.h"
#include "progression/abilities/views/equipment_thumbnail_view.h"
#include "session/audio/audio_helper.h"
#include "session/economy/currency_manager.h"
#include "ui/format/int_extension.h"

namespace Tarnwick {

ENGINE_REGISTER(AbilityListElement_Base)
ENGINE_REGISTER(AbilityListElement)

std::string AbilityListElement::FormatValue(EStatUnit unit, float value) {
    // A percentage loses its sign here, while other units are printed as they are: -0.125 becomes
    // 125 tenths, then "+12.5%".
    if (unit != EStatUnit::Percent) return Engine::Text::Format("+{0}", value);
    // In float, 0.29 gives 290 tenths of a percent; in double it would give 289.
    const float tenths = std::floor(std::abs(value) * 1000.0f);
    return Engine::Text::Format("+{0}%", tenths / 10.0f);
}

void AbilityListElement::Init(std::function<void()> onRefreshUI, IAbilityView::BuyAction onBuyUpgrade,
                              const AbilityData& ability) {
    _onRefreshUI = std::move(onRefreshUI);
    _onBuyUpgrade = std::move(onBuyUpgrade);
    // Only the address is kept, so the ability data must outlive the row's use of it.
    _ability = &ability;
    TMP_Title->SetText(ability.title);
    TMP_Description->SetText(ability.description);
    IMG_Icon->SetSprite(ability.Thumbnail());
    Refresh();
}

void AbilityListElement::Refresh() {
    const EAbilityCategory category = _ability->Category();
    const EAbilityType type = _ability->AbilityType();
    const bool isMax = AbilityDataModel::IsMax(category, type);

    TMP_CurrValue->SetText(FormatValue(_ability->UnitType(), AbilityDataModel::GetValue(category, type)));
    if (!isMax) {
        TMP_NextValue->SetText(FormatValue(_ability->UnitType(), AbilityDataModel::GetNextValue(category, type)));
    }
    TMP_NextValue->GetObject().SetActive(!isMax);
    IMG_Arrow->GetObject().SetActive(!isMax);
    IMG_Resource_Main->GetObject().SetActive(!isMax);
    TMP_Price_Button_Main->GetObject().SetActive(!isMax);
    TMP_Max->GetObject().SetActive(isMax);

    const bool canBuy = !isMax && AbilityDataModel::CanPurchase(category, type);
    BTN_Buy->SetInteractable(canBuy);
    BTN_Buy->GetComponent<Engine::Image>()->SetSprite(canBuy ? _enableBtnSprite : _disableBtnSprite);

    if (category == EAbilityCategory::Special) {
        RefreshSpecial();
    } else {
        RefreshNormal(isMax);
    }
    // Comes last, so that the layout works from the texts and visibility set above.
    Engine::Layout::Rebuild(*RTF_Values);
}

void AbilityListElement::Release() {
    _onRefreshUI = nullptr;
    _onBuyUpgrade = nullptr;
}

OnboardingInfo AbilityListElement::Onboarding_GetInfo() const {
    return {RTF_Onboarding_Buy, BTN_Buy->OnClick};
}

void AbilityListElement::OnButtonEvent(Engine::Button& button) {
    if (BTN_Buy != &button) return;
    AudioHelper::PlaySFX(AudioName::Upgrade);
    // The effect plays whenever it is switched on.
    GO_FX_LevelUp->SetActive(false);
    GO_FX_LevelUp->SetActive(true);
    _upgradeSlotAnim->Play("UpEffect");

    // The purchase has to come before the refresh, or the rows would show the old level and
    // balance. Either callback may be empty, as after Release.
    if (_onBuyUpgrade) _onBuyUpgrade(_ability->Category(), _ability->AbilityType());
    if (_onRefreshUI) _onRefreshUI();
}

void AbilityListElement::RefreshNormal(bool isMax) {
    constexpr auto CATEGORY = EAbilityCategory::Normal;
    const EAbilityType type = _ability->AbilityType();
    ShowLevel(AbilityDataModel::GetLevel(CATEGORY, type), _ability->max_level);
    ShowMainPrice(_meatSprite, AbilityDataModel::GetCost(CATEGORY, type, ECurrencyType::Meat));
    // Refresh hides the main price at the last level, but the second price decides its own
    // visibility by its amount, so 0 is passed to hide it.
    ShowSubPrice(isMax ? 0 : AbilityDataModel::GetCost(CATEGORY, type, ECurrencyType::Amber));
    GO_Lock->SetActive(false);
}

void AbilityListElement::RefreshSpecial() {
    constexpr auto CATEGORY = EAbilityCategory::Special;
    const EAbilityType type = _ability->AbilityType();
    // Levels count from the start of the current tier: at level 13, with 10 allowed by earlier
    // tiers and 5 by this one, the row reads "Level 3 / 5".
    ShowLevel(AbilityDataModel::GetLevel(CATEGORY, type) - TierDataModel::GetUpgradedLevel(type),
              TierDataModel::GetMaxLevelPerAbilityByCurrLevel());
    ShowMainPrice(_amberSprtie, AbilityDataModel::GetCost(CATEGORY, type, ECurrencyType::Amber));
    ShowSubPrice(0);

    const bool isLocked = !TierDataModel::IsEnableAbilityByCurrLevel(type);
    GO_Lock->SetActive(isLocked);
    // The lit stars tell which tier unlocks the ability: 3 stars for tier 3, none for -1.
    if (isLocked) EquipmentStarElement::Light(_stars, TierDataModel::GetTierLevelByAbilityType(type));
}

void AbilityListElement::ShowLevel(int level, int maxLevel) {
    TMP_Level->SetText(Engine::Text::Format("Level {0} / {1}", level, maxLevel));
}

void AbilityListElement::ShowMainPrice(const Engine::Asset<Engine::Sprite>& icon, int cost) {
    IMG_Resource_Main->SetSprite(icon);
    TMP_Price_Button_Main->SetText(IntExtension::ToStringWithUnit(cost));
}

void AbilityListElement::ShowSubPrice(int amberCost) {
    // Having exactly the cost is enough: 50 amber against a price of 50 is not lacking.
    const bool isLacking = CurrencyManager::GetCurrencyAmount(ECurrencyType::Amber) < amberCost;
    IMG_Resource_Sub->GetObject().SetActive(amberCost > 0);
    TMP_Price_Button_Sub->GetObject().SetActive(amberCost > 0);
    TMP_Price_Button_Sub->SetText(IntExtension::ToStringWithUnit(amberCost));
    TMP_Price_Button_Sub->SetColor(isLacking ? _resouceLackColor : _resouceSubColor);
}

}  // namespace Tarnwick
