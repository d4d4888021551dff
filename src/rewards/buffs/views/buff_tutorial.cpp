/*
 * Steers a player who has no counted buff activation: a guide hand marks the target, and the
 * blind's tap callback passes the click on to the button.
 */
#include "rewards/buffs/views/buff_tutorial.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "session/counters/event_collector.h"
#include "world/tutorial/onboarding_blind.h"
#include "world/tutorial/onboarding_guide_hands.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick::BuffTutorial {

bool IsDue() {
    return EventCollector::GetEventCount(EGlobalEventType::ActivateBuff) <= 0;
}

void PointAt(Engine::RectTransform& target, Engine::Button& button) {
    const auto hands = OnboardingManager::GuideHands();
    const auto blind = OnboardingManager::Blind();
    // Both helpers are needed, since the hand is hidden only from the blind's callback.
    if (!hands || !blind) return;
    hands->ShowHand(EGuideHandType::Normal, target);
    blind->CancelAppear();
    blind->Appear(&target, [hands, button = Engine::Ref(&button)] {
        // The hand goes first, so the click handlers run after the guide has ended.
        hands->HideHand();
        button->OnClick.Raise();
    });
}

}  // namespace Tarnwick::BuffTutorial
