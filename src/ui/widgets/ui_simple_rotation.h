#pragma once

#include "engine/scene/component.h"

namespace Tarnwick {

/// Spins its object about the z axis.
class UISimpleRotation : public Engine::Component {
public:
    /// Degrees per second, counter-clockwise.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

private:
    void Update() override;

    float _rotationSpeed = 0;
    float _rot = 0;

    ENGINE_COMPONENT(UISimpleRotation, Engine::Component, _rotationSpeed)
};

}  // namespace Tarnwick
