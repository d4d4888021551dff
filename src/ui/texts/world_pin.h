#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tarnwick {

/// Keeps a floating text over a point of the world, or over a target for as long as that exists.
class WorldPin {
public:
    WorldPin() = default;
    /// `canvas` and `anchorTarget` are as `UIHelper::Cal_ScreenPosition` wants them.
    WorldPin(Engine::RectTransform& canvas, Engine::RectTransform& anchorTarget, Engine::Vector3 point);
    WorldPin(Engine::RectTransform& canvas, Engine::RectTransform& anchorTarget, Engine::Transform& target);

    /// Puts `text` there, moved by `offset` in canvas units.
    void Place(Engine::RectTransform& text, Engine::Vector2 offset = {});

private:
    Engine::Ref<Engine::RectTransform> _canvas;
    Engine::Ref<Engine::RectTransform> _anchorTarget;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _point{0};
};

}  // namespace Tarnwick
