#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "ui/texts/world_pin.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Tarnwick {

/// Says which level opens the barrier that the dinosaur has run into. Its object is active only while it shows. It is
/// a sign of the field: it stands whole on the screen, and gives way to the pieces of the HUD that frame the field.
class RequireLevelText : public Engine::Component {
public:
    static constexpr float MAX_SHOWING_TIME = 2;

    /// While it shows, this only keeps it up for longer.
    void Show(WorldPin pin, int requireLevel);
    /// Where on the screen, in pixels from the lower left, the spot of its gate stood when it was last placed.
    Engine::Vector2 Spot() const { return _spot; }

private:
    void Update() override;
    /// Over its spot, moved in as far as it must be to stand whole within the screen's safe area, and on past any piece
    /// of the HUD or pointer that stands there when there is room, as long as it stays over its spot.
    void Place();
    Engine::Routine Co_Show();

    Engine::Ref<Engine::RectTransform> RTF_Root;
    Engine::Ref<Engine::Label> TMP_requireLevelText;
    Engine::Curve _appearAnimCurve;
    float _appearTime = 0.3f;
    Engine::Curve _disappearAnimCurve;
    float _disapperTime = 0.3f;
    float _disappearScale = 0.1f;
    float _screenMargin = 24;  ///< Kept between it and the safe area's edges, in units of the layout.
    float _timer = 0;
    WorldPin _pin;
    Engine::Vector2 _spot{0};
    Engine::RoutineHandle _coShow;

    ENGINE_COMPONENT(RequireLevelText, Engine::Component, RTF_Root, TMP_requireLevelText, _appearAnimCurve, _appearTime,
                     _disappearAnimCurve, _disapperTime, _disappearScale, _screenMargin)
};

}  // namespace Tarnwick
