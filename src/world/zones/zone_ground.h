#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace Tarnwick {

/// Greys out a locked zone. It tints shared materials, so everything drawn with them changes too.
class Zone_Ground : public Engine::Component {
public:
    static constexpr std::string_view STR_PROPERTY_BASECOLOR = "_BaseColor";
    static constexpr std::string_view STR_PROPERTY_SCOLOR = "_SColor";

    void Init(bool isLock);
    /// Shows the locked or the unlocked ground object.
    void SetActiveByLock(bool isLock);
    /// Brings the colours back. An `immediate` change does not call back.
    void StartLerpColor(float time, bool immediate, std::function<void()> doneCallback);
    /// Leaves the materials in their open colours.
    void Release();

private:
    Engine::Routine Co_LerpColor(float time, std::function<void()> doneCallback);
    void SetColors(Engine::Color base, Engine::Color shadow);

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    Engine::OptionalRef<Engine::SceneObject> _unlockGround;
    Engine::OptionalRef<Engine::SceneObject> _lockGround;
    Engine::Color _baseColorOn;
    Engine::Color _shadowColorOn;
    Engine::Color _baseColorOff{0.48f, 0.47f, 0.47f, 1.0f};
    Engine::Color _shadowColorOff{0.56f, 0.52f, 0.38f, 1.0f};
    Engine::Curve _lerpCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::RoutineHandle _coLerp;

    ENGINE_COMPONENT(Zone_Ground, Engine::Component, _renderers, _unlockGround, _lockGround, _baseColorOn,
                     _shadowColorOn, _baseColorOff, _shadowColorOff, _lerpCurve)
};

}  // namespace Tarnwick
