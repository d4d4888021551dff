#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Tarnwick {

/// Keeps feet from skating. It sets the controller's "Pace" to how fast the model really covers ground, as a multiple
/// of the speed that its run clip was made for at its present size.
class Stride : public Engine::Component {
private:
    /// Any faster, and the legs are a blur.
    static constexpr float MAX_PACE = 2.2f;
    /// Per second; it evens out steps that come in uneven frames.
    static constexpr float SMOOTHING = 18.0f;

    void Start() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::Transform> _armature;
    float _runSpeed = 8.0f;  ///< At scale 1.

    Engine::Vector3 _lastPosition{};
    float _pace = 0.0f;

    ENGINE_COMPONENT(Stride, Engine::Component, _anim, _armature, _runSpeed)
};

}  // namespace Tarnwick
