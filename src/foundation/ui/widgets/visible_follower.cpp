/*
 * Turns a list of other objects on and off together with its own component, through a delayed call
 * for showing and a direct one for hiding.
 */
#include "foundation/ui/widgets/visible_follower.h"

#include "engine/scene/register.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Quillane {

ENGINE_REGISTER(VisibleFollower)

void VisibleFollower::OnEnable() {
    BehaviourExtensions::Invoke(*this, [this] { SetFollowersActive(true); });
}

void VisibleFollower::OnDisable() {
    // A show that is still waiting has to be dropped first, or it would turn the followers on
    // after they were hidden.
    StopAllRoutines();
    SetFollowersActive(false);
}

void VisibleFollower::SetFollowersActive(bool isActive) {
    for (Engine::SceneObject* follower : _followers) {
        if (follower != nullptr) {
            follower->SetActive(isActive);
        }
    }
}

}  // namespace Quillane
