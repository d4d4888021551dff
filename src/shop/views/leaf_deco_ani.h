#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Tarnwick {

/// A leaf that starts tilted either way and swings upright when its screen opens.
class LeafDecoAni : public Engine::Component {
public:
    /// Tilts it.
    void Init();
    void ShowAppearAnimation(float delay);

private:
    Engine::Routine Co_Appear(float delay);
    void SetAngle(float degrees);

    Engine::Curve _curveShow = Engine::Curve::Linear(0, 1, 1, 0);  ///< The share of the first tilt.
    float _beginRotMin = 15;
    float _beginRotMax = 20;
    float _aniDuration = 1;
    float _beginRot = 0;

    ENGINE_COMPONENT(LeafDecoAni, Engine::Component, _curveShow, _beginRotMin, _beginRotMax, _aniDuration)
};

}  // namespace Tarnwick
