#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace Testing {

/// A piece of UI, given as an object, a component or a path. A path is "root/a/b", or any tail of one ("BTN_Close",
/// "ShopView/BTN_Close") whose names need not be direct children of each other; it must lead to one active object.
class UITarget {
public:
    UITarget(const Engine::SceneObject& object) : _object(&object) {}
    UITarget(const Engine::SceneObject* object);
    UITarget(const Engine::Component& component) : UITarget(component.GetObject()) {}
    UITarget(const Engine::Component* component) : UITarget(component ? &component->GetObject() : nullptr) {}
    template <class T>
    UITarget(const Engine::Ref<T>& target) : UITarget(target.Get()) {}
    UITarget(const char* path) : UITarget(std::string_view(path)) {}
    UITarget(const std::string& path) : UITarget(std::string_view(path)) {}
    UITarget(std::string_view path);

    const Engine::SceneObject& GetObject() const { return *_object; }
    /// The middle of its rectangle, in pixels from the lower left.
    Engine::Vector2 Center() const;

private:
    const Engine::SceneObject* _object;
};

/// Works the UI as a player does: through real pointer input and real hit-testing, stepping frames as it goes.
/// What a player could not do throws, and so fails the test, with the reason: which object is in the way, say.
class Finger {
public:
    explicit Finger(std::function<void()> stepFrame) : _stepFrame(std::move(stepFrame)) {}

    /// Why a tap would not reach the target now, or an empty text if it would.
    static std::string Obstacle(const UITarget& target);
    static bool CanPress(const UITarget& target) { return Obstacle(target).empty(); }

    /// Taps the target; takes two frames.
    void Press(const UITarget& target);
    /// Drags from the target by `offset` pixels, y up, rests so that nothing coasts, and lets go.
    void Drag(const UITarget& target, Engine::Vector2 offset);
    /// The same, letting go while still moving.
    void Flick(const UITarget& target, Engine::Vector2 offset);
    /// Drags the scroll views around the target until its middle is well inside them.
    void ScrollTo(const UITarget& target);
    void TurnWheel(const UITarget& target, float notches);

    // In pixels from the lower left, whatever is there. Each of the last three takes one frame.
    void Tap(Engine::Vector2 position);
    void Down(Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void Up();

private:
    void Sweep(const UITarget& target, Engine::Vector2 offset);

    std::function<void()> _stepFrame;
};

}  // namespace Testing
