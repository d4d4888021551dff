#pragma once

namespace Tarnwick {

/// What the joystick steers.
class IPlayableCharacter {
public:
    virtual ~IPlayableCharacter() = default;

    /// One frame's step, `radian` clockwise from straight up the screen. `factor` is the stick's deflection.
    virtual void UpdateMoveFactor(float radian, float factor) = 0;
    virtual void FinishMoveFactor() = 0;
};

}  // namespace Tarnwick
