#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "world/tutorial/onboarding_info.h"

namespace Tarnwick {

class OnboardingBlind;
class OnboardingGuideHands;

/// Leads the player through a screen, one tap at a time, with the hand and the dim layer of a tutorial overlay.
class TutorialGuide {
public:
    TutorialGuide(Engine::Ref<OnboardingBlind> blind, Engine::Ref<OnboardingGuideHands> hands)
        : _blind(std::move(blind)), _hands(std::move(hands)) {}

    /// Points at `target` until the player taps it, which runs `onTap`. Without a target or an overlay it ends at once.
    Engine::Routine Co_PointAt(Engine::Ref<Engine::RectTransform> target, std::function<void()> onTap) const;
    /// The same, with the tap acting as a press of the element.
    Engine::Routine Co_Press(const OnboardingInfo& element) const;

private:
    Engine::Ref<OnboardingBlind> _blind;
    Engine::Ref<OnboardingGuideHands> _hands;
};

}  // namespace Tarnwick
