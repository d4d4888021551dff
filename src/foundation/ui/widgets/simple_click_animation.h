#pragma once

#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Quillane {

/// Bounces its object's scale. The button names `OnClickButton` among its calls.
class SimpleClickAnimation : public Engine::Component {
public:
    enum class EAnimationStyle { Bounce };

    /// Up to 120 % at three tenths of the time, and back.
    static Engine::Curve BasicCurve();

    /// Starts the bounce afresh.
    void OnClickButton();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine Co_Bounce();

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;
    Engine::Curve _curve = BasicCurve();
    Engine::RoutineHandle _coPlayAnimation;
    Engine::Vector3 _orgScale = Engine::Math::ONE;

    ENGINE_COMPONENT(SimpleClickAnimation, Engine::Component, _style, _duration, _curve, OnClickButton)
};

ENGINE_ENUM(SimpleClickAnimation::EAnimationStyle, Bounce)

}  // namespace Quillane
