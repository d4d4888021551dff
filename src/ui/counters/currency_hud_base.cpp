/*
 * Keeps the counters of a class in step with one value and animates its gains. RefreshAll hands a
 * reported value to the group's live counters. OnRefresh compares it with the target, which is
 * _value plus the pending gains, and then jumps, shifts _value or starts a Co_PlayFx. Each
 * count-up owns one node of _obtainInfos, raises its Current towards the gain and at the end folds
 * the gain into _value. The number shown is _value plus the Current of each node, but at least 0.
 */
#include "ui/counters/currency_hud_base.h"

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "ui/counters/currency_effector.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr float MIN_COUNT_TIME = 0.25f;
/// A big integer is multiplied by a fraction in fixed point, at this scale.
constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

template <class Value>
struct Registry {
    std::map<std::type_index, typename BasicCurrencyHUD<Value>::HUDInfos> hudDict;
};

float Times(std::integral auto value, float factor) {
    return factor * static_cast<float>(value);
}

BigInteger Times(const BigInteger& value, float factor) {
    // The factor keeps four decimals and the division drops the remainder: 1234 times 0.8 is 1234
    // * 8000 / 10000 = 987. A factor below 0.0001 gives 0.
    return value * Math::TruncateToInt(factor * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
}

/// Halves go to the even neighbour, and what lies beyond the type's range to its end.
template <std::integral Value>
Value RoundTo(float number) {
    using Limits = std::numeric_limits<Value>;
    // As a float the largest int becomes 2147483648, one more than an int can hold, so equality
    // has to end here as well and not reach the cast.
    if (number >= static_cast<float>(Limits::max())) return Limits::max();
    if (number <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<Value>(Math::Round(number));
}

/// Whether the step from `from` to `to`, and `base` moved by that step, both fit the type.
template <class Value>
bool StepFits(const Value& from, const Value& to, const Value& base) {
    if constexpr (std::is_integral_v<Value>) {
        Value step = 0;
        return !__builtin_sub_overflow(to, from, &step) && !__builtin_add_overflow(base, step, &step);
    }
    return true;
}

}  // namespace

template <class Value>
void BasicCurrencyHUD<Value>::RefreshAll(std::type_index type, Value value, bool force) {
    HUDInfos& group = AddGetHUDInfos(type);
    if (!force && group.LastRefreshFrame == Time::Frame() && group.LastRefreshValue == value) return;
    group.LastRefreshFrame = Time::Frame();
    group.LastRefreshValue = value;

    bool isFocusTaken = false;
    // Walks a copy, starting from the counter enabled last, because a refresh runs hooks that may
    // enable or disable counters and so change the list. The first live counter gets false for
    // useSkipAnim, the others true.
    for (const auto& hud : std::vector(group.List.rbegin(), group.List.rend())) {
        if (hud) hud->OnRefresh(value, std::exchange(isFocusTaken, true));
    }
}

template <class Value>
BasicCurrencyHUD<Value>* BasicCurrencyHUD<Value>::GetFocusedHUD(std::type_index type) {
    const auto& list = AddGetHUDInfos(type).List;
    return list.empty() ? nullptr : list.back().Get();
}

template <class Value>
auto BasicCurrencyHUD<Value>::AddGetHUDInfos(std::type_index type) -> HUDInfos& {
    return Global<Registry<Value>>().hudDict[type];
}

template <class Value>
void BasicCurrencyHUD<Value>::RefreshAll_CurrentType(Value value) {
    RefreshAll(typeid(*this), value);
}

template <class Value>
void BasicCurrencyHUD<Value>::Refresh(bool useSkipAnim) {
    OnRefresh(GetCurrencyValue_FromUserData(), useSkipAnim);
}

template <class Value>
void BasicCurrencyHUD<Value>::Refresh(Value value, bool useSkipAnim) {
    OnRefresh(value, useSkipAnim);
}

template <class Value>
std::string BasicCurrencyHUD<Value>::ValueToString(Value value) const {
    return Text::ToString(value);
}

template <class Value>
void BasicCurrencyHUD<Value>::OnEnable() {
    AddGetHUDInfos(typeid(*this)).List.emplace_back(this);
    RegistEvent({this, &BasicCurrencyHUD::RefreshAll_CurrentType});
    // The counter does not listen while disabled, so it catches up with the present value here,
    // without animation.
    Refresh(true);
    _OnEnable();
}

template <class Value>
void BasicCurrencyHUD<Value>::OnDisable() {
    _OnDisable();
    std::erase(AddGetHUDInfos(typeid(*this)).List, this);
    UnregistEvent({this, &BasicCurrencyHUD::RefreshAll_CurrentType});
}

template <class Value>
void BasicCurrencyHUD<Value>::OnRefresh(Value value, bool useSkipAnim) {
    const Value target = Calc_TargetValue();
    // A jump also serves when the step would overflow the type, as from a target of -1 to the
    // largest int.
    if (useSkipAnim || !StepFits(target, value, _value)) {
        StopAllRoutines();
        if (_fx) _fx->HideAllParticle();
        _obtainInfos.clear();
        ++_jumps;
        _value = value;
    } else if (value > target && GetObject().IsActiveInScene()) {
        StartRoutine(Co_PlayFx(_obtainInfos.insert(_obtainInfos.end(), {.Target = value - target})));
        return;
    } else {
        // A fall comes off _value while the pending gains run on. With _value 100 and a gain of 50
        // pending, the target is 150; a new value of 120 makes _value 70, and the count-up still
        // ends at 120.
        _value += value - target;
    }
    ApplyValue_ForUI();
}

template <class Value>
void BasicCurrencyHUD<Value>::ApplyValue_ForUI() {
    const Value shown = std::max(Value(0), Calc_CurrentValue());
    if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
    _ApplyValue_ForUI(shown);
}

template <class Value>
Value BasicCurrencyHUD<Value>::Calc_TargetValue() const {
    Value sum = _value;
    for (const ObtainInfo& info : _obtainInfos) sum += info.Target;
    return sum;
}

template <class Value>
Value BasicCurrencyHUD<Value>::Calc_CurrentValue() const {
    auto sum = static_cast<decltype(ObtainInfo::Current)>(_value);
    for (const ObtainInfo& info : _obtainInfos) sum += info.Current;
    if constexpr (std::is_integral_v<Value>) {
        return RoundTo<Value>(sum);
    } else {
        return sum;
    }
}

template <class Value>
int BasicCurrencyHUD<Value>::Calc_FxCount(Value gain) const {
    if constexpr (std::is_integral_v<Value>) {
        // With the default settings a gain of 10 gives 8 icons, a gain of 1 gives 1, and a gain of
        // 1000 is held at 30.
        return Math::Clamp(RoundTo<int>(Times(gain, _fxCountPerValue)), _minFxMaxCountPerObtain,
                           _maxFxMaxCountPerObtain);
    } else {
        const auto count =
            Math::Clamp<Value>(Times(gain, _fxCountPerValue), _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
        return Text::TryParse<int>(count.ToString()).value();
    }
}

template <class Value>
Routine BasicCurrencyHUD<Value>::Co_PlayFx(ObtainNode node) {
    const Value gain = node->Target;
    const unsigned jumps = _jumps;
    float length = MIN_COUNT_TIME;
    if (_useAbsorbFx && _fx) co_await Co_FlyIcons(Calc_FxCount(gain), length);

    co_await Motion::Co_StepLater(length, [&](float ratio) {
        node->Current = Times(gain, Math::Clamp01(ratio));
        ApplyValue_ForUI();
        // Without an effect no icon lands, so each step counts as a landing and keeps the icon
        // pulsing.
        if (_useAbsorbFx && !_fx) OnAbsorbParticle();
    });
    if (jumps != _jumps) co_return;  // A hook of the last step made the counter jump.
    // The exact gain takes the place of Current, which is a float for integers. The text is
    // written only after both lines, as between them the gain would count twice.
    _value += gain;
    _obtainInfos.erase(node);
    ApplyValue_ForUI();
}

template class BasicCurrencyHUD<int>;
template class BasicCurrencyHUD<std::int64_t>;
template class BasicCurrencyHUD<BigInteger>;

}  // namespace Tarnwick
