/*
 * Builds a popup's rows from the ability table, then shows, refreshes and hides them. Init creates
 * one row per ability and leaves the popup hidden; Show activates it, refreshes it and starts the
 * drop-in. A purchase refreshes all rows at once through the callback given to each row, while a
 * change of balance only sets a flag that LateUpdate turns into a refresh.
 */
#include "progression/abilities/views/ability_popup.h"

#include "data/records/ability_records.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "progression/abilities/views/ability_list_element.h"
#include "session/audio/audio_helper.h"
#include "session/economy/currency_manager.h"
#include "shop/views/drop_in.h"
#include "shop/views/leaf_deco_ani.h"

namespace Tarnwick {

namespace {

constexpr ECurrencyType PRICE_CURRENCIES[] = {ECurrencyType::Meat, ECurrencyType::Amber};

}  // namespace

ENGINE_REGISTER(AbilityPopup_Base)
ENGINE_REGISTER(AbilityPopup)

void AbilityPopup::Init(BuyAction onBuyUpgrade, std::function<void()>, std::function<void()> onClickShopBtn) {
    _onClickShopBtn = std::move(onClickShopBtn);
    if (const auto* abilities = AbilityData::GetDataDict(_category)) {
        for (const auto& [type, ability] : *abilities) {
            AbilityListElement* element = Engine::Instantiate(*_prefab, RTF_Content.Get());
            element->GetObject().SetName(Engine::EnumName(type));
            // The refresh callback captures this popup, so it must not be called once the popup is
            // gone; Release clears it from each row.
            element->Init([this] { RefreshAll(); }, onBuyUpgrade, *ability);
            _elements[type] = element;
        }
    }
    Hide();
}

void AbilityPopup::Release() {
    for (const auto& [type, element] : _elements) element->Release();
    _elements.clear();
}

void AbilityPopup::Show(std::function<void()> hideCallback) {
    // While the popup is open a second call changes nothing, and its callback is dropped.
    if (GetObject().IsActiveSelf()) return;
    GetObject().SetActive(true);
    RefreshAll();
    // The popup is kept between openings; its list starts again at the top, wherever it was left.
    if (auto* list = RTF_Content->GetObject().GetComponentInParent<Engine::ScrollView>()) list->SetVerticalPosition(1);
    _onHide = std::move(hideCallback);
    StartRoutine(
        Co_DropIn(RTF_Top, {CVG_Dimd, CVG_Content}, _leafDecoAnis, _curveShowDirecting, _showDirectingDuration));
}

void AbilityPopup::Hide() {
    if (!GetObject().IsActiveSelf()) return;
    GetObject().SetActive(false);
    // The member is emptied before the call, so the callback runs once and may itself open the
    // popup again with a new one.
    if (const auto onHide = std::exchange(_onHide, nullptr)) onHide();
}

void AbilityPopup::RefreshAll() {
    // Also settles a balance change still waiting for LateUpdate, which saves a second refresh.
    _isStale = false;
    RefreshHeader();
    for (const auto& [type, element] : _elements) element->Refresh();
}

OnboardingInfo AbilityPopup::Onboarding_GetListElementInfo(EAbilityType type) const {
    const auto found = _elements.find(type);
    return found != _elements.end() ? found->second->Onboarding_GetInfo() : OnboardingInfo();
}

OnboardingInfo AbilityPopup::Onboarding_GetCloseBtnInfo() const {
    return {RTF_Onboarding_Close, BTN_Close->OnClick};
}

void AbilityPopup::OnButtonEvent(Engine::Button& button) {
    AudioHelper::PlaySFX(AudioName::Button_Click);
    // Both shop buttons take the second branch, as would any further button that is not the close
    // one.
    if (BTN_Close == &button) {
        OnPressClose();
    } else if (_onClickShopBtn) {
        _onClickShopBtn();
    }
}

void AbilityPopup::OnEnable() {
    for (const ECurrencyType currency : PRICE_CURRENCIES) {
        CurrencyManager::AddOnChangeListener(currency, {this, &AbilityPopup::OnChangeBalance});
    }
}

void AbilityPopup::OnDisable() {
    for (const ECurrencyType currency : PRICE_CURRENCIES) {
        // Must name the same object and method as OnEnable did. Changes missed while hidden are
        // made up for by the refresh in Show.
        CurrencyManager::RemoveOnChangeListener(currency, {this, &AbilityPopup::OnChangeBalance});
    }
}

void AbilityPopup::LateUpdate() {
    if (_isStale) RefreshAll();
}

}  // namespace Tarnwick
