/*
 * Suspends the field while a screen covers it and brings it back afterwards, and changes the
 * camera radius around the boss area. The hooks hold no state of their own: they reach the camera,
 * cave, player and UI through the shared field. Damage is a static switch on `CharacterBase`, so
 * every screen here works the same one. Each show needs its matching hide, or the player is left
 * without joypad, top view or damage. The side buttons are set up separately, with an unlock test
 * for each.
 */
#include "session/hooks/screen_hooks.h"

#include "characters/player/playable_character.h"
#include "data/records/world_records.h"
#include "engine/engine.h"
#include "foundation/logging/log_printer.h"
#include "rewards/buffs/rv_buff_manager.h"
#include "session/camera/cam_controller.h"
#include "session/game_manager_field.h"
#include "session/progress/user_data.h"
#include "shop/shop_manager.h"
#include "shop/subscription/gem_subscription_manager.h"
#include "ui/side_buttons/ingame_button_manager.h"
#include "ui/ui_manager.h"
#include "world/places/cave_controller.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr Quillane::LogClassPrinter LOG("GameManagerState_Init", "124501");
constexpr float BOSS_AREA_RADIUS = 95.0f;

bool IsButtonUnlocked(EIngameButtonType type) {
    // A type without data counts as locked.
    const IngameButtonData* data = IngameButtonData::GetData(type);
    if (!data) return false;

    const LevelData progress = UserData::GetLevelData();
    const auto log = LOG.GetFuncPrinter("_Init_IngameButtonManager");
    if (type == EIngameButtonType::CombatBuff) {
        log.Callback("onCheckUnlocked",
                     "User's Level({0}), Exp({1}) | Need Level({2}), Exp({3}) | CombatBuff's CheckUnlock.",
                     progress.CurrLevel, progress.Percent, data->need_level, data->need_exp);
    } else {
        log.Callback("onCheckUnlocked",
                     "User's Level({0}), Exp({1}) | Need Level({2}), Exp({3}) | MonthlyCard's CheckUnlock.",
                     progress.CurrLevel, progress.Percent, data->need_level, data->need_exp);
    }
    // Experience matters only at exactly the needed level. If level 3 and 50 are needed, level 3
    // with 50 passes, level 3 with 49 fails, and level 4 passes even with 0.
    return progress.CurrLevel > data->need_level ||
           (progress.CurrLevel == data->need_level && progress.Percent >= data->need_exp);
}

}  // namespace

void ScreenHooks::OnShowAllyView() const {
    const Ref<CamController>& cam = _field.Cam();
    cam->SetEnableTracker(false);
    // The cave is optional in the field, so the rest of the screen must work without it.
    if (_field.CaveController) _field.CaveController->Show(&cam->GetTransform());
    _field.UIManager->EnableJoypad(false);
    _field.UIManager->Hide_TopView();
    RVBuffManager::HideButtonRoot();
    GemSubscriptionManager::HideEnterButtonRoot();
    _field.Player->StopAnimIdleWalk();
    OnShowView();
}

void ScreenHooks::OnHideAllyView() const {
    _field.Cam()->SetEnableTracker(true);
    _field.Cam()->ChangeTrackImmdiately(true);
    if (_field.CaveController) _field.CaveController->Hide();
    RVBuffManager::ShowButtonRoot();
    GemSubscriptionManager::ShowEnterButtonRoot();
    _field.UIManager->EnableJoypad(true);
    _field.UIManager->Show_TopView();
    OnHideView();
}

void ScreenHooks::OnShowView() {
    CharacterBase::SetCanDamage(false);
}

void ScreenHooks::OnHideView() {
    CharacterBase::SetCanDamage(true);
}

void ScreenHooks::OnShowShop_MeatAndAmber() {
    // An ability popup stays open under the shop, and must stay safe when the shop closes.
    const auto restoreDamage = [canDamage = CharacterBase::CanDamage()] { CharacterBase::SetCanDamage(canDamage); };
    ShopManager::ShowShop(restoreDamage, EShopCategory::Game_Currency);
    // Must stay after the capture above. Read later, the flag would already be false, and the
    // callback would keep damage off.
    OnShowView();
}

void ScreenHooks::OnEnterBossArea() const {
    _field.Cam()->ChangeTrackImmdiately(false);
    _field.Cam()->SetRadius(BOSS_AREA_RADIUS);
}

void ScreenHooks::OnExitBossArea() const {
    _field.Cam()->ChangeTrackImmdiately(false);
    // The radius is worked out from the current level, not put back from a saved value, so a level
    // gained inside the area counts.
    _field.Cam()->SetRadiusByLevel(UserData::Level());
}

void ScreenHooks::DEV_OnReturnHome() const {
    _field.Player->GetTransform().SetPosition(_field.StartTf()->Position());
}

void ScreenHooks::_Init_IngameButtonManager() {
    using enum EIngameButtonType;
    // The button transforms are fetched right here, while the unlock tests are lambdas that read
    // the level only when called.
    IngameButtonManager::Init({
        {CombatBuff,
         {[] { return IsButtonUnlocked(CombatBuff); }, &RVBuffManager::SetActiveEnterBtn,
          RVBuffManager::GetEnterBtnRectTransform()}},
        {MonthlyCard,
         {[] { return IsButtonUnlocked(MonthlyCard); }, &GemSubscriptionManager::SetActiveEnterBtn,
          GemSubscriptionManager::GetEnterBtnRectTransform()}},
    });
}

}  // namespace Tarnwick
