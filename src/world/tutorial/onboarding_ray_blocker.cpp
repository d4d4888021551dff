/*
 * Reads and writes the canvas group's own flag, so there is no second copy of the state to keep in
 * step.
 */
#include "world/tutorial/onboarding_ray_blocker.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"

namespace Tarnwick {

ENGINE_REGISTER(OnboardingRayBlocker)

bool OnboardingRayBlocker::IsBlock() const {
    return CVG_Group->BlocksHits();
}

void OnboardingRayBlocker::SetBlock(bool isBlock) {
    CVG_Group->SetBlocksHits(isBlock);
}

}  // namespace Tarnwick
