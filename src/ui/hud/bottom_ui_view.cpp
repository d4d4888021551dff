/*
 * Runs the upgrade and shop buttons: when they show, their red dots and what a click does.
 * `Refresh` sets the visible state in one go, while a coroutine that runs between `OnEnable` and
 * `OnDisable` keeps the shop's dot, offers and guide hand current. An upgrade click is raised as
 * an event for others to handle; a shop click opens the shop from here.
 */
#include "ui/hud/bottom_ui_view.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/routines/behaviour_extensions.h"
#include "progression/abilities/ability_data_model.h"
#include "session/audio/audio_helper.h"
#include "session/progress/user_data.h"
#include "shop/shop_manager.h"
#include "ui/counters/key_a_hud.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(BottomUIView_Base)
ENGINE_REGISTER(BottomUIView)

namespace {

struct State {
    Event<> onClickUpgradeBtn;
};

}  // namespace

// The event lives in global state rather than in a view, so a listener can subscribe without
// having one.
Event<>& BottomUIView::OnClickUpgradeBtnEvent() {
    return Global<State>().onClickUpgradeBtn;
}

void BottomUIView::Init() {
    Refresh();
}

void BottomUIView::Show() {
    GetObject().SetActive(true);
    // The coroutine waits before its first pass, so without this call the view would come back
    // with the state it was hidden in.
    Refresh();
}

void BottomUIView::Hide() {
    GetObject().SetActive(false);
}

void BottomUIView::Refresh() {
    Refresh_AbilityBtn();
    BTN_Upgrade->GetObject().SetActive(OnboardingManager::IsPassCurrType(EOnboardingType::Return_Nest_Done));
    BTN_Shop->GetObject().SetActive(OnboardingManager::IsPassCurrType(EOnboardingType::MainAbility_End));
    _onboardingHand->SetActive(_isOnboarding);
    ShowShopNews();
}

void BottomUIView::Refresh_AbilityBtn() {
    IMG_UpgradeRedDot->GetObject().SetActive(AbilityDataModel::CanPurchaseByCategory(EAbilityCategory::Normal) &&
                                             !AbilityDataModel::IsMaxByCategory(EAbilityCategory::Normal));
}

void BottomUIView::Show_AbilityBtn() {
    BTN_Upgrade->GetObject().SetActive(true);
}

void BottomUIView::Show_ShopBtn() {
    BTN_Shop->GetObject().SetActive(true);
}

bool BottomUIView::CheckGrowth(int minValue) {
    // Level 2 with half its experience gives 250, which passes a minimum of 200 but not one of
    // 300. A minimum of 200 therefore means reaching level 2.
    return UserData::Level() * 100 + Math::FloorToInt(UserData::GetLevelData().Percent * 100.0f) >= minValue;
}

void BottomUIView::RefreshShopConfigs() {
    ShopManager::SetActivePackAndEggCategory(CheckGrowth(MIN_GROWTH_ACTIVE_PACK_AND_EGG));
    ShopManager::SetActiveAdsCostDiamondEgg(CheckGrowth(MIN_GROWTH_BUYABLE_WITH_ADS_DIAMOND_EGG));
    // Once the free egg has been taken the offer stays off, whatever the growth.
    ShopManager::SetFreePlatinumEgg(!ShopManager::IsBuyFreePlatinumEgg() && CheckGrowth(MIN_GROWTH_FREE_PLATINUM_EGG));
}

void BottomUIView::Onboarding_SetIsOnboarding(bool isOnboarding) {
    _isOnboarding = isOnboarding;
    Refresh();
}

void BottomUIView::Onbording_ShowAbilityForced() {
    _isOnboarding = true;
    Refresh_AbilityBtn();
    ShowShopNews();
}

void BottomUIView::OnButtonEvent(Button& button) {
    if (BTN_Upgrade == &button) {
        AudioHelper::PlaySFX(AudioName::Button_Click);
        OnClickUpgradeBtnEvent().Raise();
    } else if (BTN_Shop == &button) {
        AudioHelper::PlaySFX(AudioName::Button_Click);
        // Must come before the shop opens: the last pass of the coroutine may be up to an interval
        // old, and the category chosen below depends on whether the free egg is on offer.
        RefreshShopConfigs();
        ShopManager::ShowShop(WhileAlive(this, [this] { ShowShopNews(); }),
                              ShopManager::IsFreePlatinumEgg() ? EShopCategory::Egg_1 : EShopCategory::Unknown);
    }
}

void BottomUIView::OnEnable() {
    // The handle is kept so that `OnDisable` can stop the loop, which has no end of its own.
    BehaviourExtensions::SwapCoroutine(*this, _coRefresh, Co_Refresh());
}

void BottomUIView::OnDisable() {
    BehaviourExtensions::ReleaseCoroutine(_coRefresh);
}

Routine BottomUIView::Co_Refresh() {
    while (true) {
        co_await Seconds(REFRESH_INTERVAL);
        GO_ShopRedDot->SetActive(ShopManager::CheckPurchasableWithCurrency());
        RefreshShopConfigs();
        // Read after `RefreshShopConfigs`, which may have just switched the offer on or off.
        _shopGuideHand->SetActive(ShopManager::IsFreePlatinumEgg() && !ShopManager::IsBuyFreePlatinumEgg());
    }
}

void BottomUIView::ShowShopNews() {
    GO_ShopRedDot->SetActive(ShopManager::CheckPurchasableWithoutCurrency());
}

}  // namespace Tarnwick
