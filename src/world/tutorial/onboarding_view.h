#pragma once

#include "foundation/routines/behaviour_base.h"
#include "foundation/ui/ui_base.h"
#include "world/tutorial/onboarding_arrow.h"
#include "world/tutorial/onboarding_blind.h"
#include "world/tutorial/onboarding_guide_hands.h"
#include "world/tutorial/onboarding_message.h"
#include "world/tutorial/onboarding_ray_blocker.h"

namespace Tarnwick {

/// The part of the tutorial's overlay that lies on the screen.
class OnboardingCanvas : public Quillane::UIBase {
public:
    Engine::Ref<OnboardingBlind> Blind() const { return _blind; }
    Engine::Ref<OnboardingMessage> Message() const { return _message; }
    Engine::Ref<OnboardingGuideHands> GuideHands() const { return _guideHands; }
    Engine::Ref<OnboardingRayBlocker> RayBlocker() const { return _rayBlocker; }

private:
    Engine::Ref<OnboardingBlind> _blind;
    Engine::Ref<OnboardingMessage> _message;
    Engine::Ref<OnboardingGuideHands> _guideHands;
    Engine::Ref<OnboardingRayBlocker> _rayBlocker;

    ENGINE_COMPONENT(OnboardingCanvas, Quillane::UIBase, _blind, _message, _guideHands, _rayBlocker)
};

/// The part of the tutorial's overlay that stands in the world.
class OnboardingWorld : public Quillane::BehaviourBase {
public:
    Engine::Ref<OnboardingArrow> Arrow() const { return _arrow; }

private:
    Engine::Ref<OnboardingArrow> _arrow;

    ENGINE_COMPONENT(OnboardingWorld, Quillane::BehaviourBase, _arrow)
};

/// Every pointer that the tutorials use. The widgets know nothing of steps: they show, point and report a click.
class OnboardingView : public Quillane::BehaviourBase {
public:
    Engine::Ref<OnboardingArrow> Arrow() const { return _world->Arrow(); }
    Engine::Ref<OnboardingBlind> Blind() const { return _canvas->Blind(); }
    Engine::Ref<OnboardingMessage> Message() const { return _canvas->Message(); }
    Engine::Ref<OnboardingGuideHands> GuideHands() const { return _canvas->GuideHands(); }
    Engine::Ref<OnboardingRayBlocker> RayBlocker() const { return _canvas->RayBlocker(); }

    void SetActiveWorld(bool isActive);

private:
    /// The message gives way to the arrow and to what it points at.
    void LateUpdate() override;

    Engine::Ref<OnboardingCanvas> _canvas;
    Engine::Ref<OnboardingWorld> _world;

    ENGINE_COMPONENT(OnboardingView, Quillane::BehaviourBase, _canvas, _world)
};

}  // namespace Tarnwick
