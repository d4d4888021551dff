/*
 * Shows a gathered stone being set, then returns to normal play. `_Start` blocks the camera tour
 * and turns damage off, and `_Finish` undoes both, whichever way the state ends. In between, a
 * coroutine flies the camera to the stone, plays the scene and gives control back. Its handle
 * tells `_Finish` what is left to do: if it is still set, the scene was cut short.
 */
#include "session/states/gather_stone_state.h"

#include "characters/character_base.h"
#include "engine/engine.h"
#include "foundation/routines/coroutine_waiter.h"
#include "rewards/quests/quest_manager.h"
#include "session/camera/cam_controller.h"
#include "session/camera/camera_tour.h"
#include "ui/ui_manager.h"
#include "world/zones/zone_manager.h"

namespace Tarnwick {

using namespace Engine;

void GameManagerState_GatherStone::_Start(GameManagerStateType, const std::any&) {
    if (!HasField("[GameManagerState_GatherStone] - [_Start] Field이/가 null입니다.")) return;
    Field->Tour->SetBlocked(true);
    CharacterBase::SetCanDamage(false);
    PlaySuccessMainQuest();
}

void GameManagerState_GatherStone::_Finish(GameManagerStateType) {
    if (!Field) return;
    // The coroutine is stopped first, so that it cannot go on after its remaining work has been
    // done here at once.
    if (_coPlaySuccessMainQuest) {
        ReleaseCoroutine(_coPlaySuccessMainQuest);
        Field->ZoneManager->EnableStoneZone();
        PlayGatherStone();
        ReturnControl();
    }
    Field->Tour->SetBlocked(false);
    CharacterBase::SetCanDamage(true);
    Log::Info("[GameManagerState_GatherStone] - [_Finish] 완료");
}

void GameManagerState_GatherStone::PlaySuccessMainQuest() {
    // Without a camera point for the stone there is no flight: the stone is set and play resumes
    // straight away.
    if (Transform* target = Field->ZoneManager->GetObjCamTf(EZoneObjectType::AncientStone)) {
        SwapCoroutine(_coPlaySuccessMainQuest, Co_PlaySuccessMainQuest(target));
        return;
    }
    PlayGatherStone();
    ChangeState(GameManagerStateType::InGame);
}

Routine GameManagerState_GatherStone::Co_PlaySuccessMainQuest(Ref<Transform> target) {
    Field->UIManager->EnableJoypad(false);

    // The callback holds a copy of the waiter that shares its signal, so arrival ends the wait
    // below. From then on the scene lasts 1.0 + 3.5 = 4.5 seconds.
    const Quillane::CoroutineWaiter arrived;
    Field->Cam()->ChangeTrackImmdiately(false);
    Field->Cam()->ChangeTarget(target, false, [arrived] { arrived.Signal(); });
    Field->ZoneManager->EnableStoneZone();
    co_await arrived.Wait();
    co_await Seconds(FIRST_WAIT_TIME);

    PlayGatherStone();
    co_await Seconds(WAIT_UNLOCK_TIME);

    ReturnControl();
    // Cleared before the change of state; otherwise `_Finish` would take the scene for an
    // interrupted one and set the stone again.
    _coPlaySuccessMainQuest = nullptr;
    ChangeState(GameManagerStateType::InGame);
}

void GameManagerState_GatherStone::PlayGatherStone() const {
    Field->ZoneManager->PlayGatherStone(QuestManager::GetReceivedStoneIdxSet());
}

void GameManagerState_GatherStone::ReturnControl() const {
    SnapCameraToPlayer();
    Field->UIManager->EnableJoypad(true);
}

}  // namespace Tarnwick
