/*
 * Turns a tap by the player into an awaitable step: the hand and the blind are put on a target,
 * and the routine sleeps until the blind's callback signals it.
 */
#include "progression/tutorial_guide.h"

#include "engine/engine.h"
#include "foundation/routines/coroutine_waiter.h"
#include "world/tutorial/onboarding_blind.h"
#include "world/tutorial/onboarding_guide_hands.h"

namespace Tarnwick {

Engine::Routine TutorialGuide::Co_PointAt(Engine::Ref<Engine::RectTransform> target,
                                          std::function<void()> onTap) const {
    if (!target || !_blind || !_hands) co_return;

    const Quillane::CoroutineWaiter tapped;
    _hands->ShowHand(EGuideHandType::Normal, *target);
    _blind->Appear(target, [onTap = std::move(onTap), hands = _hands, tapped] {
        onTap();
        hands->HideHand();
        tapped.Signal();
    });
    co_await tapped.Wait();
}

// Copies the rect and the click event before it returns, so `element` need not outlive the wait.
Engine::Routine TutorialGuide::Co_Press(const OnboardingInfo& element) const {
    return Co_PointAt(element.RTF, [onClick = element.OnClick] { onClick.Raise(); });
}

}  // namespace Tarnwick
