/*
 * Pops a label up over a pinned point, then hands it back to the pool. A coroutine drives the
 * scale and ends the flight, while Update drives the height from a timer. Show restarts both.
 */
#include "ui/texts/exp_text.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/pools/ui_pool.h"
#include "ui/format/int_extension.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(ExpText)

void ExpText::Show(WorldPin pin, int exp, Vector2 lift) {
    TMP_Exp->SetText("+" + IntExtension::ToStringWithUnit(exp) + "Exp");
    _pin = std::move(pin);
    _lift = lift;
    _floatingTimer = 0;
    Float();
    BehaviourExtensions::SwapCoroutine(*this, _coPingpongScale, Co_PingpongScale());
}

void ExpText::ShowTextDone() {
    UIPool::Return(_type, this);
    BehaviourExtensions::ReleaseCoroutine(_coPingpongScale);
    _pin = {};
}

void ExpText::OnGenerate() {
    // Equals the coroutine's three stages, by default 0.3 + 0.5 + 0.3 = 1.1 s, so that rise and
    // shrinking end together.
    _maxFloatingTime = _appearTime + _floatingWaitTime + _disapperTime;
}

void ExpText::Update() {
    if (!_coPingpongScale) return;
    _floatingTimer += Time::Delta();
    Float();
}

void ExpText::Float() {
    // At 0.55 s of 1.1 the curve is read at 0.5.
    const float risen = _floatingAnimCurve.Evaluate(Math::Clamp01(_floatingTimer / _maxFloatingTime));
    _pin.Place(*RTF_Root, _lift + Vector2(0, Math::Lerp(_startPosY, _endPosY, risen)));
}

Routine ExpText::Co_PingpongScale() {
    const Vector3 originScale(_appearScale);
    co_await Motion::Co_Scale(RTF_Root, Vector3(_disappearScale), originScale, _appearTime, _appearAnimCurve);
    co_await Seconds(_floatingWaitTime);
    // Shrinks to a share of the full scale, by default 0.5 * 0.1 = 0.05, below the 0.1 it grew
    // from.
    co_await Motion::Co_Scale(RTF_Root, originScale, originScale * _disappearScale, _disapperTime, _disappearAnimCurve);
    RTF_Root->SetLocalScale(originScale);
    ShowTextDone();
}

}  // namespace Tarnwick
