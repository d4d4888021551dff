/*
 * Fades the hint in while the joystick accepts input but is fully transparent, and out otherwise.
 */
#include "ui/hud/steering_hint.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "ui/hud/panel_joypad.h"
#include "world/tutorial/onboarding_manager.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(SteeringHint)

void SteeringHint::Update() {
    if (OnboardingManager::IsPassFindNest()) return GetObject().SetActive(false);
    const bool isLeftAlone = _joypad->Interactable() && _joypad->Alpha() == 0;
    // A full fade takes 0.2 seconds, so a frame of 0.02 seconds moves the alpha by 0.1.
    _group->SetAlpha(Math::MoveTowards(_group->Alpha(), isLeftAlone ? 1.0f : 0.0f, Time::Delta() / FADE_TIME));
}

}  // namespace Tarnwick
