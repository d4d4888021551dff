#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Quillane {

/// Shows other objects one frame after its own is shown, and hides them at once when it is hidden.
class VisibleFollower : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void SetFollowersActive(bool isActive);

    std::vector<Engine::Ref<Engine::SceneObject>> _followers;

    ENGINE_COMPONENT(VisibleFollower, Engine::Component, _followers)
};

}  // namespace Quillane
