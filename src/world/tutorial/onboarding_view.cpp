#include "world/tutorial/onboarding_view.h"

#include "engine/engine.h"

namespace Tarnwick {

ENGINE_REGISTER(OnboardingCanvas)
ENGINE_REGISTER(OnboardingWorld)
ENGINE_REGISTER(OnboardingView)

void OnboardingView::LateUpdate() {
    if (!_canvas || !_world) return;
    const Engine::Ref message = Message();
    const Engine::Ref arrow = Arrow();
    if (!message || !arrow) return;
    // Neither the arrow, nor what it names, is read across the message's words.
    const std::optional<Engine::Rect> drawn = arrow->DrawnBox();
    message->KeepClearOf(drawn);
    message->GiveWay(message->Covers(arrow->SightPoints()) || (drawn && message->Covers(*drawn)));
}

void OnboardingView::SetActiveWorld(bool isActive) {
    if (_world) _world->GetObject().SetActive(isActive);
}

}  // namespace Tarnwick
