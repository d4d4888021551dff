#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class Label;
}

namespace Tarnwick {

/// A countdown that stands in the world, above a nest or a hatcher, and faces the screen.
class GroundTimer : public Engine::Component {
public:
    /// `getTime` gives the seconds left. The timer starts hidden.
    void Init(std::function<float()> getTime);
    void Show();
    void Hide();

    bool IsEnableTimer() const { return _isShowing; }
    float CurrTime() const { return _getTime ? _getTime() : 0.0f; }

private:
    void LateUpdate() override;
    void WriteTime();

    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<Engine::Transform> _camTf;
    std::function<float()> _getTime;
    bool _isShowing = false;

    ENGINE_COMPONENT(GroundTimer, Engine::Component, _timerText)
};

}  // namespace Tarnwick
