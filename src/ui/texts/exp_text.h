#pragma once

#include "engine/core/curve.h"
#include "session/pools/ui_pool_object.h"
#include "ui/texts/world_pin.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Tarnwick {

/// The experience that a kill gave: it pops up over the enemy, rises and shrinks away.
class ExpText : public UIPoolObject {
public:
    ExpText() { _type = EUIPoolType::Pool_Exp; }

    /// `lift` moves the whole flight, in canvas units, so that it starts clear of what is already shown there.
    void Show(WorldPin pin, int exp, Engine::Vector2 lift = {});
    /// Returns it to the pool.
    void ShowTextDone();
    Engine::RectTransform& Rect() const { return *RTF_Root; }
    /// Where it starts, in canvas units above the point of the character that was killed.
    float BeginPosY() const { return _startPosY; }
    /// How far above its start it rises, in canvas units.
    float Rise() const { return _endPosY - _startPosY; }

    void OnGenerate() override;

private:
    void Update() override;
    void Float();
    Engine::Routine Co_PingpongScale();

    Engine::Ref<Engine::RectTransform> RTF_Root;
    Engine::Ref<Engine::Label> TMP_Exp;
    Engine::Curve _appearAnimCurve;
    float _appearTime = 0.3f;
    float _appearScale = 0.5f;
    Engine::Curve _floatingAnimCurve;
    float _floatingWaitTime = 0.5f;
    float _startPosY = 0;
    float _endPosY = 0;
    Engine::Curve _disappearAnimCurve;
    float _disapperTime = 0.3f;
    float _disappearScale = 0.1f;
    float _floatingTimer = 0;
    float _maxFloatingTime = 0;
    WorldPin _pin;
    Engine::Vector2 _lift{0};
    Engine::RoutineHandle _coPingpongScale;

    ENGINE_COMPONENT(ExpText, UIPoolObject, RTF_Root, TMP_Exp, _appearAnimCurve, _appearTime, _appearScale,
                     _floatingAnimCurve, _floatingWaitTime, _startPosY, _endPosY, _disappearAnimCurve, _disapperTime,
                     _disappearScale)
};

}  // namespace Tarnwick
