#include "support/player/hands.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/runtime.h"
#include "engine/ui/button.h"

namespace Testing {

using namespace Engine;

namespace {

/// Seconds to see what a tap has done and to aim the next.
constexpr double TAP_PAUSE = 0.6;

int FramesIn(double seconds) {
    return Math::RoundToInt(seconds / Runtime::HEADLESS_FRAME);
}

}  // namespace

void Hands::Wait(double seconds) {
    _steering.Release();
    for (int frames = FramesIn(seconds); frames > 0; --frames) _stepFrame();
}

void Hands::Steer(Vector3 direction, double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) _steering.Push(direction);
}

void Hands::TapAt(const UITarget& target) {
    const Vector2 spot = target.Center();
    _steering.Release();
    _finger.Tap(spot);
    Wait(TAP_PAUSE);
}

bool Hands::TryPress(const SceneObject* object) {
    if (!object) return false;
    const auto buttons = object->GetComponentsInChildren<Button>();
    const auto found = std::ranges::find_if(buttons, [](const Button* button) { return Finger::CanPress(button); });
    if (found == buttons.end()) return false;
    Press(*found);
    return true;
}

bool Hands::TryPress(const SceneObject* object, std::initializer_list<std::string_view> names) {
    if (!object) return false;
    const auto buttons = object->GetComponentsInChildren<Button>();
    for (const std::string_view name : names) {
        for (const Button* button : buttons) {
            if (button->GetObject().Name() != name || !Finger::CanPress(button)) continue;
            Press(button);
            return true;
        }
    }
    return false;
}

void Hands::ScrollTo(const UITarget& target) {
    _steering.Release();
    try {
        _finger.ScrollTo(target);
    } catch (const std::runtime_error&) {
        // Another screen has come over the list, and is dealt with first.
    }
}

void Hands::Press(const UITarget& target) {
    // Letting go of the stick takes a frame, in which a popup may come between.
    const Ref<const SceneObject> button = &target.GetObject();
    _steering.Release();
    if (button && Finger::CanPress(*button)) _finger.Press(*button);
    Wait(TAP_PAUSE);
}

}  // namespace Testing
