/*
 * Shows the gathered stones on the monument and opens or hides the stone popup as the trigger is
 * entered or left. OnInit restores the stones already received without animation; a later call
 * with isShowing animates the newcomers.
 */
#include "world/places/ancient_stone.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "rewards/quests/quest_manager.h"
#include "session/audio/audio_helper.h"
#include "session/economy/reward_helper.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;

namespace {

// Switches the animator off once its state has run through, so that it drives the stone no
// further.
Routine Co_PlayOnce(Ref<Animator> animator) {
    while (animator->CurrentState().normalizedTime < 1) co_await NextFrame();
    animator->SetEnabled(false);
}

}  // namespace

ENGINE_REGISTER(AncientStone)

void AncientStone::PlayGatherStone(const std::set<int>& stoneIdxSet, bool isShowing) {
    if (_stoneArr.empty()) {
        Log::Error("[AncientStone] - [PlayGatherStone] _stoneArr 또는 stoneIdxSet이/가 null입니다.");
        return;
    }
    for (int index = 0; const auto& animator : _stoneArr) {
        SceneObject& stone = animator->GetObject();
        const bool isGathered = stoneIdxSet.contains(index++);
        // Has to be read before SetActive below, which would make a new stone look like an old
        // one. With stone 0 showing and the set {0, 2}, only stone 2 is new.
        const bool isNew = isGathered && !stone.IsActiveSelf();
        if (isNew) animator->SetEnabled(isShowing);
        stone.SetActive(isGathered);
        if (isNew && isShowing) StartRoutine(Co_PlayOnce(animator));
    }
    if (isShowing) AudioHelper::PlaySFX(AudioName::EvolutionStone_Add, 1, 1, false, SOUND_DELAY);
}

void AncientStone::OnInit() {
    PlayGatherStone(QuestManager::GetReceivedStoneIdxSet(), false);
}

void AncientStone::OnEnterTriggerProcess(Collider*) {
    RewardHelper::ShowEvolutionStonePopup();
    OnboardingManager::InvokeAction(EOnboardingType::MainQuest_Done);
}

void AncientStone::OnExitTriggerProcess(Collider*) {
    RewardHelper::HideEvolutionStonePopup();
}

}  // namespace Tarnwick
