/*
 * Drifts the fog to its end point over time, or puts it there at once. Both ways finish in Vanish,
 * so the fog ends up at the same place and inactive.
 */
#include "world/zones/zone_fog.h"

#include "engine/engine.h"
#include "foundation/routines/behaviour_extensions.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(Zone_Fog)

void Zone_Fog::Init() {
    if (SceneObject* parent = GetObject().Parent()) parent->SetActive(true);
}

void Zone_Fog::StartMoveFog(float time, bool immdiate) {
    // An object inactive in the scene skips the drift too.
    if (immdiate || !GetObject().IsActiveInScene()) {
        BehaviourExtensions::ReleaseCoroutine(_coMove);
        Vanish();
    } else {
        BehaviourExtensions::SwapCoroutine(*this, _coMove, Co_MoveFog(time));
    }
}

void Zone_Fog::Release() {
    BehaviourExtensions::ReleaseCoroutine(_coMove);
    _fogTf = nullptr;
    _endPointTf = nullptr;
}

Routine Zone_Fog::Co_MoveFog(float time) {
    const Vector3 start = _fogTf->Position();
    const Vector3 end = _endPointTf->Position();
    for (float timer = 0; timer < time;) {
        // Advancing first lets the last share pass 1: with a time of 1 and frames of 0.4 it is
        // 1.2. Vanish then sets the exact end.
        timer += Time::Delta();
        _fogTf->SetPosition(Math::Lerp(start, end, _moveCurve.Evaluate(timer / time)));
        co_await NextFrame();
    }
    Vanish();
}

void Zone_Fog::Vanish() {
    _fogTf->SetPosition(_endPointTf->Position());
    _fogTf->GetObject().SetActive(false);
}

}  // namespace Tarnwick
