/*
 * Shows one hit as a pooled number. `Show` sets the label up and starts two coroutines side by
 * side: `Co_Show` moves it along an arc, and `Co_Hide` fades it and then returns it to the pool.
 */
#include "ui/texts/damage_text.h"

#include "characters/attack_data.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/math/vector_extensions.h"
#include "foundation/routines/behaviour_extensions.h"
#include "session/pools/ui_pool.h"
#include "ui/format/int_extension.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;
using namespace Quillane;

ENGINE_REGISTER(DamageText)

void DamageText::Show(WorldPin pin, const AttackData& data, Vector2 lift, std::optional<float> drift) {
    const bool isCritical = data.Type() == EAttackType::Critical_Attack;
    TMP_Damage->SetColor(isCritical ? COLOR_CRITICAL_ATTACK : COLOR_NORMAL_ATTACK);
    TMP_Damage->SetText(IntExtension::ToStringWithUnit(data.Damage()));
    // Its box fits its text: what it gives way to, it gives way to where it is drawn.
    RTF_Root->SetSizeDelta({TMP_Damage->PreferredWidth(), RTF_Root->Size().y});
    RTF_Root->SetLocalScale(Vector3(isCritical ? _appearScale_critical : _appearScale_normal));
    _pin = std::move(pin);
    // The optional is tested, not its value, so a given drift of 0 lands straight. The random one
    // lies between -50 and 50 by default.
    if (!drift) drift = Random::Range(-1.0f, 1.0f) * _radiusForRandomPos;
    BehaviourExtensions::SwapCoroutine(*this, _coShow, Co_Show(*drift, lift));
    BehaviourExtensions::SwapCoroutine(*this, _coHide, Co_Hide());
}

float DamageText::HalfWidth(const AttackData& data) {
    // This overwrites the label in order to measure it, so it belongs before `Show`, which sets
    // the text again.
    TMP_Damage->SetText(IntExtension::ToStringWithUnit(data.Damage()));
    const bool isCritical = data.Type() == EAttackType::Critical_Attack;
    return TMP_Damage->PreferredWidth() * (isCritical ? _appearScale_critical : _appearScale_normal) * 0.5f;
}

void DamageText::ShowTextDone() {
    UIPool::Return(_type, this);
    BehaviourExtensions::ReleaseCoroutine(_coShow);
    _pin = {};
}

Routine DamageText::Co_Show(float drift, Vector2 lift) {
    const Vector2 start = Vector2(0, _beginPosY) + lift;
    // With the defaults, no lift and a drift of 40, the arc runs from (0, 35) by way of control
    // point (20, 105) to (40, 15), passing (20, 65) halfway.
    const Vector2 control = start + Vector2(drift * 0.5f, _midPosY);
    const Vector2 end = start + Vector2(drift, _endPosY);
    _pin.Place(*RTF_Root, start);
    co_await Motion::Co_StepLater(_animTime, [&](float ratio) {
        _pin.Place(*RTF_Root, VectorExtensions::CalcBezier(start, control, end, Math::Clamp01(ratio)));
    });
}

Routine DamageText::Co_Hide() {
    // A reused object still has the zero alpha of its last fade.
    _CVG_root->SetAlpha(1);
    co_await Seconds(_fadeStartTime);
    // By default the fade takes the last 0.15 of the 0.75 seconds, so it ends together with the
    // flight.
    co_await Motion::Co_StepLater(_animTime - _fadeStartTime, [this](float ratio) { _CVG_root->SetAlpha(1 - ratio); });
    ShowTextDone();
}

}  // namespace Tarnwick
