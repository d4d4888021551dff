#pragma once

#include <functional>
#include <string_view>

#include "support/finger.h"
#include "support/steering.h"

namespace Testing {

/// The scripted player's only means of acting on the game: taps and the joystick, at about a person's speed.
class Hands {
public:
    explicit Hands(const std::function<void()>& stepFrame)
        : _stepFrame(stepFrame), _finger(stepFrame), _steering(stepFrame) {}

    /// Lets go of the stick and does nothing.
    void Wait(double seconds);
    void Steer(Engine::Vector3 direction, double seconds);

    /// Taps the middle of the target, whatever is there.
    void TapAt(const UITarget& target);
    /// Presses the first button on or below `object` that a tap would reach; false if there is none.
    bool TryPress(const Engine::SceneObject* object);
    /// The same among the buttons with one of these names, the earlier names first.
    bool TryPress(const Engine::SceneObject* object, std::initializer_list<std::string_view> names);
    void ScrollTo(const UITarget& target);

private:
    void Press(const UITarget& target);

    std::function<void()> _stepFrame;
    Finger _finger;
    Steering _steering;
};

}  // namespace Testing
