/*
 * Tilts a leaf by a random angle and later turns it back upright.
 */
#include "shop/views/leaf_deco_ani.h"

#include "engine/engine.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(LeafDecoAni)

void LeafDecoAni::Init() {
    _beginRot = Random::Range(_beginRotMin, _beginRotMax);
    if (Random::Range(0, 2) == 0) _beginRot = -_beginRot;
    SetAngle(_beginRot);
}

void LeafDecoAni::ShowAppearAnimation(float delay) {
    // An inactive leaf starts no routine and keeps its tilt.
    if (GetObject().IsActiveInScene()) StartRoutine(Co_Appear(delay));
}

Routine LeafDecoAni::Co_Appear(float delay) {
    co_await Seconds(delay);
    for (float elapsed = 0; elapsed < _aniDuration; elapsed += Time::Delta()) {
        // With the default curve, a tilt of 18 degrees is 9 at half time.
        SetAngle(_curveShow.Evaluate(elapsed / _aniDuration) * _beginRot);
        co_await NextFrame();
    }
    // The loop stops short of the curve's end, so the upright angle is set outright.
    SetAngle(0);
}

void LeafDecoAni::SetAngle(float degrees) {
    GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace Tarnwick
