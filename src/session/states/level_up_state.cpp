/*
 * Presents a level gained during play: growth, rewards, then a camera flight to the zone it opens.
 * `_Start` hides the overlays and starts one coroutine that runs these stages in order and ends by
 * changing to normal play. `_Finish` brings the views, steering and damage back, and if the
 * coroutine's handle is still set it completes zone and camera at once. From the reward stage on,
 * `_Update` holds damage off every frame.
 */
#include "session/states/level_up_state.h"

#include "app/shell/inapp_review.h"
#include "characters/player/playable_character.h"
#include "data/records/level_records.h"
#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "foundation/routines/coroutine_waiter.h"
#include "progression/level_up/level_up_reward_manager.h"
#include "progression/level_up/level_up_view.h"
#include "session/camera/cam_controller.h"
#include "session/camera/camera_tour.h"
#include "session/counters/event_collector.h"
#include "session/player_reports.h"
#include "session/progress/user_data.h"
#include "ui/ui_manager.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

namespace {

const std::string LEVEL_UP_RESOURCE_PATH = "LevelUp/";
constexpr int MAIN_QUEST_LEVEL = 2;
constexpr int SPECIAL_ABILITY_LEVEL = 6;

}  // namespace

void GameManagerState_LevelUp::_Init(const std::any& initParam) {
    GameManagerState::_Init(initParam);
    // A repeated `_Init` takes the new field but keeps the view already made. If loading fails the
    // view stays null, and the sequence runs without it.
    if (_levelUpView) return;
    _levelUpView = ObjectUtil::LoadAndInstantiate<LevelUpView>(LEVEL_UP_RESOURCE_PATH + "LevelUpView", nullptr);
    if (_levelUpView) _levelUpView->Hide(true);
}

void GameManagerState_LevelUp::_Start(GameManagerStateType, const std::any&) {
    if (!HasField("[GameManagerState_LevelUp] - [_Start] Field이/가 null입니다.")) return;

    Field->Tour->SetBlocked(true);
    Field->UIManager->Hide_MiddleUIView();
    Field->UIManager->Hide_BottomUIView();
    SetOverlaysVisible(false);

    PlayLevelUpSquence();
    // Counting may finish a quest that brings a stone. Play is not current now, so the stone is
    // marked as pending and shown after the return.
    EventCollector::AddEventCount(EGlobalEventType::LevelUp, 1);
    PlayerReports::SendLevelUp();
}

void GameManagerState_LevelUp::_Update() {
    // The end of a reward's draw turns damage on, but the player cannot steer until the level-up is over.
    if (_isBattlePaused) CharacterBase::SetCanDamage(false);
}

void GameManagerState_LevelUp::_Finish(GameManagerStateType) {
    // Cleared first, so that `_Update` cannot turn damage off again after it is turned on below.
    _isBattlePaused = false;
    if (!Field) return;

    SetOverlaysVisible(true);
    Field->UIManager->Show_BottomUIView();
    Field->UIManager->EnableJoypad(true);
    CharacterBase::SetCanDamage(true);

    // Uses the current level and not the one the coroutine was started with. If it began for 5 and
    // the player has reached 6 since, the zone and camera are set for 6.
    if (_coPlayLevelUpSquence) {
        const int level = UserData::Level();
        Field->ZoneManager->UnlockZone(level, true, {});
        OnboardingManager::Arrow()->ChangeScaleAndFromDistanceByLevel(level);
        ReturnCamera(level);
        Field->Cam()->ChangeTrackImmdiately(true);
        ReleaseCoroutine(_coPlayLevelUpSquence);
    }
    Field->Tour->SetBlocked(false);
    Log::Info("[GameManagerState_LevelUp] - [_Finish] 완료");
}

void GameManagerState_LevelUp::PlayLevelUpSquence() {
    // The level is fixed when the sequence starts. One gained while it runs does not restart it,
    // but is settled by normal play on return: entered at 5 and left at 6 makes one missed level.
    if (!_coPlayLevelUpSquence.IsRunning())
        SwapCoroutine(_coPlayLevelUpSquence, Co_PlayLevelUpSquence(UserData::Level()));
}

Routine GameManagerState_LevelUp::Co_PlayLevelUpSquence(int level) {
    co_await Co_Grow(level);
    co_await Co_ClaimRewards(level);

    // Without a zone to show the handle stays set, and `_Finish` tidies up as it does after an interruption.
    if (const Ref<Transform> unlockCamTf = Field->ZoneManager->GetUnlockCamTf(level)) {
        co_await Co_OpenZone(level, unlockCamTf);
        ReturnCamera(level);
        if (level == SPECIAL_ABILITY_LEVEL) OnboardingManager::InvokeAction(EOnboardingType::SpecialAbility);
        if (level == MAIN_QUEST_LEVEL) {
            OnboardingManager::InvokeAction(EOnboardingType::MainQuest);
            InappReview::Show();
        }
        FitTreasureBoxes(level);
        // With the handle empty, `_Finish` leaves out its tidying, which has all been done above.
        _coPlayLevelUpSquence = nullptr;
    }
    ChangeState(GameManagerStateType::InGame);
}

Routine GameManagerState_LevelUp::Co_Grow(int level) const {
    Grow(level);
    co_await Seconds(WAIT_CHANGE_MODEL_TIME);

    Field->Player->ChangeModel(level);
    co_await Seconds(WAIT_SHOW_VIEW_TIME);

    if (_levelUpView) _levelUpView->Show(level, {});
    // The new level fills the hit points, also those of a dinosaur that was struck down while it grew.
    const bool wasDead = Field->Player->IsDie();
    ChangeStatByLevelUp(LevelUpStatData::GetStat(level), true);
    if (wasDead && !Field->Player->IsDie()) Field->Player->SetAlive();
    co_await Seconds(LEVELUP_FX_WAIT_TIME);
}

Routine GameManagerState_LevelUp::Co_ClaimRewards(int level) {
    Field->UIManager->EnableJoypad(false);
    CharacterBase::SetCanDamage(false);
    _isBattlePaused = true;

    // Each wait has a waiter of its own, so that a late answer to one cannot end another.
    const CoroutineWaiter claimed;
    LevelUpRewardManager::ClaimReward(level, [claimed] { claimed.Signal(); });
    co_await claimed.Wait();
}

Routine GameManagerState_LevelUp::Co_OpenZone(int level, Ref<Transform> unlockCamTf) const {
    ZoneManager& zones = *Field->ZoneManager;
    co_await Seconds(CHANGE_TARGET_DELAY);

    const CoroutineWaiter arrived;
    Field->Cam()->ChangeTarget(unlockCamTf, false, [arrived] { arrived.Signal(); });
    // The zone is shown while still locked, so that the camera has something to arrive at. It is
    // opened only after the flight and a pause, and the next wait ends when the opening reports
    // back.
    zones.ShowZone(level);
    zones.SetActiveLockIndicator(level, false);
    co_await arrived.Wait();
    co_await Seconds(UNLOCK_WAIT_TIME);

    const CoroutineWaiter unlocked;
    zones.UnlockZone(level, false, [unlocked] { unlocked.Signal(); });
    co_await unlocked.Wait();
    co_await Seconds(RETURN_WAIT_TIME);
}

void GameManagerState_LevelUp::ReturnCamera(int level) const {
    // Comes after the unlocking on both paths, so that the zone the player stands in is worked out
    // with the new zone open.
    Field->ZoneManager->RefreshPlayerIn();
    Field->Cam()->SetRadiusByLevel(level);
    SnapCameraToPlayer();
}

}  // namespace Tarnwick
