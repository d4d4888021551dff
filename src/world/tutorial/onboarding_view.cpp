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
    if (message && arrow) message->GiveWay(message->Covers(arrow->SightPoints()));
}

void OnboardingView::SetActiveWorld(bool isActive) {
    if (_world) _world->GetObject().SetActive(isActive);
}

}  // namespace Tarnwick
