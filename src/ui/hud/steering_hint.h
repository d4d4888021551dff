#pragma once

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

class PanelJoypad;

/// Shows a new player that dragging steers: it is seen while they leave the joystick alone on their first walk.
class SteeringHint : public Engine::Component {
private:
    static constexpr float FADE_TIME = 0.2f;

    void Update() override;

    Engine::Ref<PanelJoypad> _joypad;
    Engine::Ref<Engine::CanvasGroup> _group;

    ENGINE_COMPONENT(SteeringHint, Engine::Component, _joypad, _group)
};

}  // namespace Tarnwick
