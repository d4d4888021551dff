#pragma once

#include "engine/core/object.h"

namespace Engine {
class Transform;
}

namespace Tarnwick {

class GameManagerField;

/// What the field does at each step of the tutorial: where the arrow points, where the camera flies, which buttons
/// show. A step's actions run again whenever play resumes, so each of them may be repeated.
class TutorialGuide : public Engine::Object {
public:
    /// Registers its actions with the tutorial.
    explicit TutorialGuide(const GameManagerField& field);

private:
    void SetOnboardingArrow(Engine::Transform* target, float toDistance, float induceHeight) const;
    void Onboarding_ShowArrowToNest() const;
    void Onboarding_ShowArrowToNPC() const;
    void Onboarding_ShowArrowToEggNest() const;
    void ShowArrowForCarryingEgg() const;
    void Onboarding_ShowArrowToCave() const;
    void Onboarding_ShowArrowToStone() const;
    void Onboarding_ShowArrowToUpgrader() const;
    void Onboarding_HideArrow() const;

    void Onboarding_DisableNPC() const;
    void WaitForFirstHomecoming() const;
    void Onboarding_InvokeAction_ForFindNPC() const;
    void WaitForReturnHome() const;
    void Onboarding_ReachNest_ForReturnNest() const;

    void Onboarding_BottomUI_EnableIsOnboarding() const;
    void Onboarding_BottomUI_DisableIsOnboarding() const;
    void Show_AbilityBtn() const;
    void Show_ShopBtn() const;
    /// Tops the meat up to the price of the two upgrades that the tutorial asks for.
    void Onboarding_AddCurrencyAmountForAbility() const;

    void OnBoarding_ChangeCamForEggNest() const;
    void OnBoarding_ChangeCamForCave() const;

    const GameManagerField& _field;
};

}  // namespace Tarnwick
