#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// The clouds over a locked zone, which drift to an end point and vanish when it opens.
class Zone_Fog : public Engine::Component {
public:
    /// Makes sure that the parent is active, so that the move can run.
    void Init();
    void StartMoveFog(float time, bool immdiate);
    void Release();

private:
    Engine::Routine Co_MoveFog(float time);
    void Vanish();

    Engine::Ref<Engine::Transform> _fogTf;
    Engine::Ref<Engine::Transform> _endPointTf;
    Engine::Curve _moveCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::RoutineHandle _coMove;

    ENGINE_COMPONENT(Zone_Fog, Engine::Component, _fogTf, _endPointTf, _moveCurve)
};

}  // namespace Tarnwick
