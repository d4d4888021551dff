#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
}

namespace Tarnwick {

/// Opens and closes the popup on its object: a group fades while the panel grows or shrinks.
class PopupMotion : public Engine::Component {
public:
    /// Activates the object.
    void Show(Engine::CanvasGroup& group);
    /// Deactivates the object at its end; nothing if it is inactive.
    void Hide(Engine::CanvasGroup& group);

private:
    static constexpr float SHOW_PLAY_TIME = 0.4f;
    static constexpr float HIDE_PLAY_TIME = 0.2f;

    Engine::Routine Co_Show(Engine::Ref<Engine::CanvasGroup> group);
    Engine::Routine Co_Hide(Engine::Ref<Engine::CanvasGroup> group);
    void Apply(Engine::CanvasGroup& group, float alpha, float scale);

    Engine::Ref<Engine::RectTransform> _panel;
    Engine::Curve _showCurve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Paced like the show curve, so only its first half is played.
    Engine::Curve _hideCurve = Engine::Curve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
    Engine::RoutineHandle _coPlay;

    ENGINE_COMPONENT(PopupMotion, Engine::Component, _panel, _showCurve, _hideCurve)
};

}  // namespace Tarnwick
