#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "support/finger.h"

namespace Engine {
class Transform;
}

namespace Testing {

/// Whoever steps into the target's largest circle, or at least next to it, has arrived.
float ArrivalReach(const Engine::Transform& target);

/// Works the floating joystick through real pointer input, and knows the way around whatever stands on the map.
class Steering {
public:
    explicit Steering(std::function<void()> stepFrame) : _finger(std::move(stepFrame)) {}

    /// Where the finger comes down: a pixel that no part of the HUD covers, and where the stick takes the press if it
    /// can be found.
    static Engine::Vector2 Rest();
    /// The next turn on the way, which ends as near to the goal as can be reached.
    static Engine::Vector3 NextCorner(Engine::Vector3 from, Engine::Vector3 goal);
    /// None if no way leads there.
    static std::optional<float> WalkingDistance(Engine::Vector3 from, Engine::Vector3 goal);

    /// Holds the stick towards a direction of the world for a frame, after one more to take hold of it.
    void Push(Engine::Vector3 direction);
    /// Takes a frame if the stick was held.
    void Release();
    /// For a new launch, which knows nothing of a finger that was down.
    void Forget() { _isHeld = false; }

private:
    Finger _finger;
    Engine::Vector2 _rest{0.0f};
    bool _isHeld = false;
};

}  // namespace Testing
