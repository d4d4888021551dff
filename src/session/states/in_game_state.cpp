/*
 * Runs normal play and sends the session on to other states when the player dies, gains a level or
 * gathers a stone. `_Start` opens the views and connects the event handlers, at once or after the
 * wake-up animation, and `_Finish` disconnects them. Since nothing is heard in between, `_Finish`
 * notes the level and the next `_Start` compares it with the current one. `CatchUp` then acts on
 * what was missed: first a death, then levels, then a pending stone. `Field->IsInGame` tells other
 * code whether this state is current.
 */
#include "session/states/in_game_state.h"

#include "app/ads/interval_ad_manager.h"
#include "characters/player/playable_character.h"
#include "data/records/level_records.h"
#include "engine/engine.h"
#include "progression/abilities/ability_manager.h"
#include "progression/allies/ally_management_manager.h"
#include "rewards/hatchers/egg_hatcher.h"
#include "rewards/offer/ingame_rv_manager.h"
#include "session/camera/cam_controller.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/progress/user_data.h"
#include "session/triggers/boss_area.h"
#include "shop/shop_manager.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/meat_hud.h"
#include "ui/hud/bottom_ui_view.h"
#include "ui/side_buttons/ingame_button_manager.h"
#include "ui/texts/kept_clear.h"
#include "ui/texts/text_view.h"
#include "ui/ui_manager.h"
#include "world/treasure/treasure_box_manager.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

using namespace Engine;

void GameManagerState_InGame::_Start(GameManagerStateType preStateKey, const std::any& startParam) {
    if (!HasField("[GameManagerState_InGame] - [_Start] Field이/가 null이어서 작업을 실패했습니다.")) return;
    Field->IsInGame = true;
    // Left at level 5 and entered again at 7, this adds 2. It is a sum because `CatchUp` may be
    // skipped or stop at a death, and the levels must then wait for a later return. On the first
    // start there is no noted level and nothing is added.
    if (_levelAtExit) _missedLevels += UserData::Level() - *_levelAtExit;

    // Gives null when `startParam` is empty or holds another type, which is the plain return to
    // play.
    if (const auto* opening = std::any_cast<CutsceneEventType>(&startParam)) {
        ProcessOpeningEvent(*opening);
    } else {
        RegistActionAndShowInGameView();
    }
    IngameRVManager::ShowView();
    CharacterBase::SetCanDamage(true);
    // Inside the boss area the camera keeps the radius it has, instead of taking the one for the
    // level.
    if (!BossArea::IsEnter()) {
        Field->Cam()->SetRadiusByLevel(UserData::Level());
        Field->Cam()->ChangeTrackImmdiately(true);
    }
    Log::Info("[GameManagerState_InGame] - [_Start] 완료");

    // Coming back from `Quit` settles nothing; missed levels and a pending stone stay noted until
    // play is entered from another state.
    if (preStateKey != GameManagerStateType::Quit) CatchUp();
}

void GameManagerState_InGame::_Finish(GameManagerStateType) {
    if (!Field) return;
    Field->IsInGame = false;
    _levelAtExit = UserData::Level();
    // Without this, leaving during the two seconds of waking up would let the coroutine connect
    // the handlers while another state is current.
    ReleaseCoroutine(_coLateRegist);
    SetHooks(false);
    Field->UIManager->Hide_MiddleUIView();
    Log::Info("[GameManagerState_InGame] - [_Finish] 완료");
}

void GameManagerState_InGame::ProcessOpeningEvent(CutsceneEventType type) {
    if (type == CutsceneEventType::Fail) {
        RegistActionAndShowInGameView();
    } else if (type == CutsceneEventType::Success) {
        Field->UIManager->EnableJoypad(false);
        Field->UIManager->FadeIn(false, {});
        Field->Player->PlayAnimWakeUp();
        SwapCoroutine(_coLateRegist, Co_LateRegistActionAndShowInGameView());
    }
}

Routine GameManagerState_InGame::Co_LateRegistActionAndShowInGameView() {
    co_await Seconds(WAIT_INGAME_TIME);
    RegistActionAndShowInGameView();
}

void GameManagerState_InGame::RegistActionAndShowInGameView() {
    UIManager& ui = *Field->UIManager;
    // An open shop or ally view stays in front: the in-game view and the tutorial step are left
    // out, but the handlers are still connected below.
    if (!ShopManager::IsVisibleShop() && !AllyManagementManager::IsVisibleView()) {
        ui.Show_InGameView();
        OnboardingManager::InvokeActionByCurrType();
    }
    // The handlers come before the additions of zero further down, so `Refresh_BottomUI` is
    // already listening when meat and amber report their balance.
    SetHooks(true);
    Field->Player->Start_InGame();

    ui.Show_MiddleUIView();
    if (OnboardingManager::IsPassCurrType(EOnboardingType::Show_Shop_Btn)) ui.Show_BottomUIView();
    ui.EnableJoypad(true);
    Field->Cam()->ChangeTrackImmdiately(true);

    // Adding nothing tells every counter its balance.
    for (const ECurrencyType type : {ECurrencyType::Meat, ECurrencyType::Amber, ECurrencyType::Gem}) {
        CurrencyManager::AddCurrencyAmount(type, 0);
    }
    MeatHUD::EnableUseAbsorbFxAll(true);
    AmberHUD::EnableUseAbsorbFx(true);
    GemHUD::EnableUseAbsorbFx(true);
    TreasureBoxManager::SetIndicatorActivation(true);
    Log::Info("[GameManagerState_InGame] - [_Start] 완료");
}

// One list serves both directions, so that what is added on entry is removed on exit with the same
// owner and method. A handler added elsewhere would need its own removal, or it would still fire
// in other states.
void GameManagerState_InGame::SetHooks(bool isHooked) {
    const auto hook = [isHooked](auto& event, auto* owner, auto method) {
        if (isHooked) {
            event.Add(owner, method);
        } else {
            event.Remove(owner, method);
        }
    };
    using Self = GameManagerState_InGame;
    PlayableCharacter* player = Field->Player;
    UIManager* ui = Field->UIManager;
    TextView* texts = ui->GetTextView();

    hook(player->OnDieEvent, this, &Self::OnPlayerDie);
    hook(player->OnCriticalAttackEvent, Field->Cam().Get(), &CamController::Shaking);
    hook(player->OnCriticalDamagedEvent, ui, &UIManager::Show_DamageView);
    hook(player->OnTriggerObstacleEvent, texts, &TextView::Show_RequireLevel);
    hook(CharacterBase::OnDamagedEvent(), texts, &TextView::Show_Damage);
    if (isHooked) KeptClear::Set(&player->GetObject());
    hook(EggHatcher::OnEnter(), this, &Self::OnEnterEggHatcher);
    hook(EggHatcher::OnExit(), this, &Self::OnExitEggHatcher);
    hook(EggHatcher::OnPushEggEvent(), player, &PlayableCharacter::PullEgg);
    hook(BottomUIView::OnClickUpgradeBtnEvent(), this, &Self::OnClickUpgradeBtn);
    hook(UserData::OnChangedLevelEvent(), this, &Self::OnChangedLevel);
    for (const ECurrencyType type : {ECurrencyType::Meat, ECurrencyType::Amber}) {
        if (isHooked) {
            CurrencyManager::AddOnChangeListener(type, {this, &Self::Refresh_BottomUI});
        } else {
            CurrencyManager::RemoveOnChangeListener(type, {this, &Self::Refresh_BottomUI});
        }
    }
}

void GameManagerState_InGame::CatchUp() {
    // Work done earlier in `_Start` may already have led to another state, whose `_Finish` call
    // here cleared the flag.
    if (!Field->IsInGame) return;
    // The death handler was not connected while another state ran, so a death there is noticed
    // only here. Missed levels are kept, as they are not settled before the return.
    if (Field->Player->IsDie()) {
        ChangeState(GameManagerStateType::Fail);
        return;
    }
    SettleMissedLevels();
    // Counting a level may finish a quest whose experience brings the next one.
    if (Field->IsInGame && std::exchange(Field->IsGatherStonePending, false)) {
        ChangeState(GameManagerStateType::GatherStone);
    }
}

void GameManagerState_InGame::SettleMissedLevels() {
    // Set to zero before anything else runs, so that a re-entry caused by the count below cannot
    // settle the same levels twice.
    const int missed = std::exchange(_missedLevels, 0);
    if (missed <= 0) return;

    const int level = UserData::Level();
    Grow(level);
    Field->Player->ChangeModel(level);
    ChangeStatByLevelUp(LevelUpStatData::GetStat(level), true);
    Field->ZoneManager->UnlockZone(level, true);
    Field->ZoneManager->RefreshPlayerIn();
    // Counted last, because it can change the state through a quest; strength, model and zone are
    // in place by then. Going from 5 to 7 applies level 7 once but counts 2.
    EventCollector::AddEventCount(EGlobalEventType::LevelUp, missed);
}

void GameManagerState_InGame::OnPlayerDie() {
    ChangeState(GameManagerStateType::Fail);
}

void GameManagerState_InGame::OnChangedLevel() {
    ChangeState(GameManagerStateType::LevelUp);
}

void GameManagerState_InGame::OnEnterEggHatcher() const {
    UserData::ConvertResource();
    Field->Player->RestoreHPWithFX(true);

    IngameButtonManager::PlayList dueButtons;
    // The list is asked for only once purchases are restored. When there are no due buttons to
    // play, the check time for interval ads starts instead.
    if (ShopManager::IsIAPRestored() && IngameButtonManager::TryGetPlayList(dueButtons)) {
        IngameButtonManager::Play(dueButtons, {});
    } else {
        IntervalAdManager::StartCheckTime();
    }
}

void GameManagerState_InGame::OnExitEggHatcher() const {
    IntervalAdManager::FinishCheckTime();
}

void GameManagerState_InGame::OnClickUpgradeBtn() const {
    Field->AbilityManager->ShowView(EAbilityCategory::Normal);
}

void GameManagerState_InGame::Refresh_BottomUI() const {
    Field->UIManager->Refresh_AbilityBtn();
}

}  // namespace Tarnwick
