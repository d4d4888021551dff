#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "world/tutorial/onboarding_type.h"

namespace Tarnwick {

class OnboardingArrow;
class OnboardingBlind;
class OnboardingGuideHands;
class OnboardingRayBlocker;

/// The tutorial: a current step that only moves forward, the actions of each step, and the overlay that guides the
/// player. Any part of the game advances it by raising a step. The widgets are in `onboarding_view.h`.
class OnboardingManager {
public:
    static constexpr const char* VIEW_PATH = "OnboardingView";
    /// The preference that holds the last funnel step sent.
    static constexpr const char* KEY_ONB_FUNNEL = "key_onb_funnel";

    OnboardingManager() = delete;

    /// Creates the overlay and loads the step. Only the first call acts.
    static void Init();
    static void Save();
    static void Release();

    /// Makes `type` the current step and runs its actions, unless it has been passed. The steps between are lost.
    static void InvokeAction(EOnboardingType type);
    /// Runs the current step's actions again.
    static void InvokeActionByCurrType();
    /// Ignored before `Init`, and for a step that has been passed.
    static void AddAction(EOnboardingType type, Engine::Handler<> action);

    /// `Unknown` before `Init`.
    static EOnboardingType CurrType();
    /// Whether the current step lies beyond `type`. A finished tutorial has passed every step, whatever step its
    /// save holds, so that a save that says "done" at an early step does not keep the HUD's buttons hidden.
    static bool IsPassCurrType(EOnboardingType type);
    static bool IsPassFindNest() { return IsPassCurrType(EOnboardingType::Find_Nest); }
    /// Calls `Init` if nobody has.
    static bool IsOnboardingDone();

    // Empty without an overlay.
    static Engine::Ref<OnboardingBlind> Blind();
    static Engine::Ref<OnboardingGuideHands> GuideHands();
    static Engine::Ref<OnboardingRayBlocker> RayBlocker();
    static Engine::Ref<OnboardingArrow> Arrow();

    /// Hides the message at once, or shows the last one again.
    static void SetMSGVisibility(bool isVisible);
    /// Switches all of the overlay that stands in the world, leaving the arrow's own state as it is.
    static void SetWolrdVisibility(bool isVisible);
    static void SetArrowVisibility(bool isVisible);
};

}  // namespace Tarnwick
